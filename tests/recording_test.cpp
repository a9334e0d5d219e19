// Recordings: a session written in the protocol's own lines as it goes, read back strictly,
// and played again headless answer for answer to the same state.
#include "headless/recording.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/protocol.h"

namespace velmora::headless {
namespace {

std::vector<std::string> AnswerLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Recorder, WritesTheSeedThenTheTimeBeforeEachKeyAndFlushesEverySecond) {
  std::ostringstream out;
  uint64_t wall = 0;
  Recorder r(&out, [&] { return wall; });
  r.Begin(42);
  EXPECT_EQ(out.str(), "");        // nothing yet
  r.Key(0, {KeyKind::Press, 17});  // a key before the first tick
  r.Key(250, {KeyKind::Press, 38});
  r.Key(250, {KeyKind::Repeat, 38});  // two keys with no tick between
  r.Key(390, {KeyKind::Walk, 38});
  r.Tick(900);
  const std::string keys = "#! seed 42\nkey 17\nrun 250\nkey 38\nkey 38 repeat\nrun 140\nkey 38 walk\n";
  EXPECT_EQ(out.str(), keys);  // within the second
  wall = Recorder::kFlushMs;
  r.Tick(1200);  // a second of wall time: the game time up to now is written
  EXPECT_EQ(out.str(), keys + "run 810\n");
  r.Finish(1500);
  EXPECT_EQ(out.str(), keys + "run 810\nrun 300\n");

  // A session with no key still says its seed and its time; a run longer than one protocol
  // run is split.
  std::ostringstream empty;
  Recorder e(&empty, [] { return 0; });
  e.Begin(7);
  e.Finish(static_cast<uint64_t>(kMaxMilliseconds) + 5);
  EXPECT_EQ(empty.str(), "#! seed 7\nrun 2147483647\nrun 5\n");
}

TEST(Recording, ReadsTheSeedRunsAndKeysAndRefusesAnythingElseByItsLine) {
  Recording r;
  std::string error;
  ASSERT_TRUE(ParseRecording(
      "#! seed 9\r\n# a note\nkey ctrl\nrun 40\n\nkey 38\nrun 2\nkey up repeat\nkey 104 walk\n", &r, &error))
      << error;
  EXPECT_EQ(r.seed, 9u);
  ASSERT_EQ(r.steps.size(), 6u);
  EXPECT_TRUE(r.steps[0].is_key);
  EXPECT_EQ(r.steps[0].key, (KeyEvent{KeyKind::Press, 17}));
  EXPECT_EQ(r.steps[1].ms, 40);
  EXPECT_EQ(r.steps[4].key, (KeyEvent{KeyKind::Repeat, 38}));
  EXPECT_EQ(r.steps[5].key, (KeyEvent{KeyKind::Walk, 104}));
  EXPECT_EQ(r.total_ms, 42);

  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "line 1: a recording begins with \"#! seed N\""},
      {"key 38\n", "line 1: a recording begins with"},
      {"#! seed x\n", "line 1: '#! seed x' is not \"#! seed N\""},
      {"#! seed 1\nrun 5\n#! seed 2\n", "line 3: a second \"#! seed\""},
      {"#! seed 1\nrun 5\nuntil idle 50\n",
       "line 3: 'until idle 50': a recording holds only run and key lines"},
      {"#! seed 1\nstate\n", "line 2: 'state'"},
      {"#! seed 1\nkey jump\n", "line 2: key: 'jump'"},
      {"#! seed 1\nkey up held\n", "line 2: key: 'held' is neither repeat nor walk"},
      {"#! seed 1\nkey up walk now\n", "line 2: usage: key NAME|CODE [repeat|walk]"},
      {"#! seed 1\nrun -4\n", "line 2: run: MS"},
      {"#! seed 1\nwalk 3\n", "line 2: unknown command 'walk'"},
  };
  for (const Case& c : cases) {
    Recording kept;
    kept.seed = 77;
    EXPECT_FALSE(ParseRecording(c.text, &kept, &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    EXPECT_EQ(kept.seed, 77u);
  }
}

TEST(Recording, TheCursorHandsOutEachKeyOnceTheTicksBeforeItHaveRun) {
  Recording r;
  std::string error;
  ASSERT_TRUE(
      ParseRecording("#! seed 1\nkey 17\nrun 5\nkey 38\nkey 40 walk\nrun 10\nkey 32\nrun 3\n", &r, &error));
  ReplayCursor c(r);
  std::vector<KeyEvent> keys;
  c.KeysBefore(1, &keys);  // before the first tick (due at 1 ms)
  EXPECT_EQ(keys, std::vector<KeyEvent>({{KeyKind::Press, 17}}));
  EXPECT_EQ(c.next_key_ms(), 5u);
  keys.clear();
  c.KeysBefore(5, &keys);  // the tick at 5 ms has not run: the keys at 5 wait for it
  EXPECT_TRUE(keys.empty());
  c.KeysBefore(6, &keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>({{KeyKind::Press, 38}, {KeyKind::Walk, 40}}));
  keys.clear();
  c.KeysBefore(100, &keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>({{KeyKind::Press, 32}}));
  EXPECT_TRUE(c.finished());
  EXPECT_EQ(c.next_key_ms(), UINT64_MAX);
}

Options SeedOptions(uint64_t seed) {
  Options o;
  o.seed = seed;
  o.save_dir = "/nonexistent-velmora-save-dir";
  return o;
}

// The opening's language, the title, a new quest, then walking and the field menu: keys at
// waits and in the middle of scripts, with random draws on the way.
constexpr const char* kSession =
    "until wait 5000\nkey ctrl\nuntil wait 5000\nstate\nkey ctrl\nrun 700\nkey ctrl\nrun 333\n"
    "key down\nkey down\nrun 17\nkey left\nrun 120\nkey space\nrun 45\nkey 40\nkey ctrl\nrun 900\n"
    "screenshot /nonexistent/x.png\nkey ctrl\nuntil idle 3000\nkey right\nrun 64\nkey right walk\nrun 140\n"
    "key right walk\nkey down repeat\nrun 30\n";

TEST(Recording, AHeadlessSessionRecordedPlaysAgainAnswerForAnswerToTheSameState) {
  Session original(SeedOptions(31));
  std::istringstream in(kSession);
  std::ostringstream answers, file;
  Recorder recorder(&file);
  Serve(original, in, answers, &recorder);
  const std::string final_state = original.Handle("state");

  Recording parsed;
  std::string error;
  ASSERT_TRUE(ParseRecording(file.str(), &parsed, &error)) << error << "\n" << file.str();
  EXPECT_EQ(parsed.seed, 31u);
  EXPECT_EQ(static_cast<uint64_t>(parsed.total_ms), original.now_ms());

  // Played again by a session started with another seed: the file's seed line starts the run.
  Session replay(SeedOptions(0));
  std::istringstream again(file.str());
  std::ostringstream replay_answers;
  Serve(replay, again, replay_answers);
  EXPECT_EQ(replay.Handle("state"), final_state);

  // Every line of the file is carried out (the notes get no answer), and played again it
  // answers the same, byte for byte.
  const std::vector<std::string> b = AnswerLines(replay_answers.str());
  EXPECT_EQ(b.size(), parsed.steps.size());
  for (const std::string& line : b) EXPECT_EQ(line.rfind("{\"ok\":true", 0), 0u) << line;
  Session third(SeedOptions(5));
  std::istringstream once_more(file.str());
  std::ostringstream third_answers;
  Serve(third, once_more, third_answers);
  EXPECT_EQ(third_answers.str(), replay_answers.str());
  EXPECT_NE(AnswerLines(answers.str()).size(),
            b.size());  // the original's state and screenshot are not in it
}

TEST(Recording, TheSeedLineStartsANewRunOfTheProgram) {
  Session seeded(SeedOptions(12));
  const std::string expected = (seeded.Handle("run 3000"), seeded.Handle("state"));
  Session other(SeedOptions(0));
  other.Handle("run 50");
  std::istringstream in("#! seed 12\nrun 3000\nstate\n");
  std::ostringstream out;
  Serve(other, in, out);
  const std::vector<std::string> lines = AnswerLines(out.str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], expected);
}

}  // namespace
}  // namespace velmora::headless
