// The automation protocol's fuzzing corpus, run as an ordinary test through the fuzz target's
// own check (fuzz/protocol_check.h): files named valid_* hold only commands, bad_* only lines
// that must be refused, and every line of every file is answered as the protocol promises.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../fuzz/protocol_check.h"
#include "../fuzz/quest_play.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(ProtocolCorpus, EveryLineIsACommandOrRefusedAndAnsweredInJson) {
  const fs::path corpus = fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/protocol";
  ASSERT_TRUE(fs::is_directory(corpus));
  std::string tmpl = (fs::temp_directory_path() / "velmora_corpus_shots_XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path shots = tmpl;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = entry.path().filename().string();
    headless::Options options;
    options.save_dir = "/nonexistent/velmora-corpus";
    headless::Session session(options, fuzz::ScreenshotInto(shots.string()));
    const fuzz::Verdict v = fuzz::CheckProtocolBytes(bytes, &session, shots.string());
    EXPECT_EQ(v.fault, "") << name;
    if (name.rfind("valid_", 0) == 0) {
      EXPECT_EQ(v.refused, 0) << name;
    }
    if (name.rfind("bad_", 0) == 0) {
      EXPECT_EQ(v.accepted, 0) << name;
    }
    EXPECT_GT(v.accepted + v.refused, 0) << name;
    ++files;
  }
  EXPECT_GE(files, 5);
  EXPECT_TRUE(fs::exists(shots / "shot.png"));  // valid_screenshots writes it
  fs::remove_all(shots);
}

// The quest-playing target's seeds (fuzz/quest_play.h): each builds a quest the loader
// accepts, opens it through the title menu and plays its keys without fault.
TEST(QuestPlayCorpus, EverySeedOpensItsQuestAndPlaysIt) {
  const fs::path corpus = fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/quest_play";
  ASSERT_TRUE(fs::is_directory(corpus));
  std::string tmpl = (fs::temp_directory_path() / "velmora_quest_play_XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(fuzz::CheckQuestPlay(bytes, tmpl), "") << entry.path().filename();
  }
  fs::remove_all(tmpl);
}

// The check itself tells well-formed answers from broken ones.
TEST(ProtocolCorpus, TheJsonCheckRefusesWhatIsNotJson) {
  struct Case {
    const char* text;
    bool json;
    int first_ok;
  };
  const Case cases[] = {
      {"{\"ok\":true}", true, 1},
      {"{\"ok\":false,\"error\":\"usage: run MS\"}", true, 0},
      {"{\"ok\":true,\"n\":[1,-2.5e3,null,\"\\u00e9\"]}", true, 1},
      {"{\"ok\":true", false, 1},
      {"{\"ok\":true}}", false, 1},
      {"{\"a\":1,}", false, -1},
      {"{\"e\":\"\x01\"}", false, -1},
      {"{\"e\":\"\xff\"}", false, -1},
      {"{\"e\":\"\xc3\xa9\"}", true, -1},
      {"{\"e\":\"\xed\xa0\x80\"}", false, -1},
      {"{\"n\":01}", false, -1},
  };
  for (const Case& c : cases) {
    int ok = -2;
    EXPECT_EQ(fuzz::JsonCheck(c.text).Document(&ok), c.json) << c.text;
    if (c.json) {
      EXPECT_EQ(ok, c.first_ok) << c.text;
    }
  }
}

}  // namespace
}  // namespace velmora
