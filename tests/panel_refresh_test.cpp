// The status panel is refreshed only when what it shows can have changed. Proof that this
// changes nothing: the whole playthrough's commands are played by two games side by side, one
// refreshing on every tick of a quest as it always did and one by the rule, and after every
// tick that ran the two games' state and screen model are compared whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "headless/protocol.h"
#include "playthrough/story.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Where the two games first differ, or "".
std::string Difference(const Generico& a, const Generico& b, bool world) {
  const GameState &s = a.state(), &t = b.state();
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  // The scalars are kept together from Modo to EffectAmount.
  const auto* first = reinterpret_cast<const char*>(&s.Modo);
  const size_t scalars = static_cast<size_t>(reinterpret_cast<const char*>(&s.EffectAmount + 1) - first);
  if (std::memcmp(first, &t.Modo, scalars) != 0) return "a scalar";
  for (size_t m = 0; m < 4; ++m)
    if (s.Party[m].f != t.Party[m].f) return "member " + std::to_string(m);
  if (!same(s.Flags, t.Flags) || !same(s.Foes, t.Foes) || !same(s.View, t.View) ||
      !same(s.ScreenPos, t.ScreenPos))
    return "flags, foes or the view";
  if (!same(s.MenuTextIds, t.MenuTextIds) || !same(s.MenuValues, t.MenuValues) || s.MenuNotes != t.MenuNotes)
    return "the menu";
  for (size_t i = 0; i < s.Items.size(); ++i)
    if (s.Items[i].f != t.Items[i].f) return "item " + std::to_string(i);
  if (a.timer_interval() != b.timer_interval() || a.quit() != b.quit()) return "the timer";
  const Screen &p = a.screen(), &q = b.screen();
  if (p.Revision() != q.Revision() || p.StackingOrder() != q.StackingOrder())
    return "the screen's revision or order";
  for (int id = 0; id < Ids::kCount; ++id) {
    const Element &e = p.At(id), &f = q.At(id);
    const bool equal = e.kind == f.kind && e.left == f.left && e.top == f.top && e.width == f.width &&
                       e.height == f.height && e.visible == f.visible && e.picture == f.picture &&
                       e.text == f.text && e.font == f.font && e.color == f.color && e.opaque == f.opaque &&
                       e.background == f.background && e.align == f.align && e.autosize == f.autosize &&
                       e.wrap == f.wrap && e.enabled == f.enabled && e.max_length == f.max_length &&
                       e.revision == f.revision;
    if (!equal) return "element " + e.name;
  }
  if (world && (!same(s.World, t.World) || s.Texts != t.Texts)) return "the world or the texts";
  return "";
}

// One run of the program (a "#! seed N" part of the transcript) in two games.
class Twins {
 public:
  Twins(uint64_t seed, const std::string& dir_a, const std::string& dir_b)
      : a_(Options(seed, dir_a)), b_(Options(seed, dir_b)) {
    a_.game().panel_shown().every_tick = true;
  }

  // Carries out one command in both; "" or where they parted.
  std::string Handle(const std::string& line) {
    headless::Command c;
    std::string error;
    if (headless::ParseCommand(line, &c, &error) &&
        (c.kind == headless::CommandKind::Run || c.kind == headless::CommandKind::Until)) {
      if (std::string d = Step(c); !d.empty()) return d;
    } else {
      const std::string x = a_.Handle(line), y = b_.Handle(line);
      if (x != y) return "the answers to '" + line + "'";
    }
    return Difference(a_.game(), b_.game(), true);
  }
  uint64_t ticks_compared() const { return compared_; }

 private:
  static headless::Options Options(uint64_t seed, const std::string& dir) {
    headless::Options o;
    o.seed = seed;
    o.save_dir = dir;
    return o;
  }

  // A run or until command a millisecond at a time, the two games compared after each tick.
  std::string Step(const headless::Command& c) {
    for (int64_t elapsed = 0; elapsed < c.ms; ++elapsed) {
      if (c.kind == headless::CommandKind::Until && a_.Holds(c.condition)) break;
      if (a_.game().AtRest() != b_.game().AtRest()) return "rest";
      if (a_.game().AtRest() || a_.game().quit()) {  // nothing changes any more
        a_.Advance(c.ms - elapsed);
        b_.Advance(c.ms - elapsed);
        break;
      }
      const uint64_t before = a_.game().ticks();
      a_.Advance(1);
      b_.Advance(1);
      if (a_.game().ticks() == before) continue;
      ++compared_;
      if (std::string d = Difference(a_.game(), b_.game(), false); !d.empty())
        return d + " after tick " + std::to_string(a_.game().ticks());
    }
    return "";
  }

  headless::Session a_, b_;
  uint64_t compared_ = 0;
};

TEST(PanelRefresh, TheRuleLeavesEveryTickOfThePlaythroughAsTheRefreshOnEveryTick) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("velmora_panel_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "play");
  fs::create_directories(dir / "a");
  fs::create_directories(dir / "b");
  const fs::path transcript = dir / "transcript.txt";
  playthrough::RecordPlaythrough(7, (dir / "play").string(), transcript.string());

  std::ifstream in(transcript);
  std::unique_ptr<Twins> twins;
  uint64_t commands = 0, compared = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#! seed ", 0) == 0) {
      if (twins) compared += twins->ticks_compared();
      twins = std::make_unique<Twins>(std::strtoull(line.c_str() + 8, nullptr, 10), (dir / "a").string(),
                                      (dir / "b").string());
      continue;
    }
    ASSERT_TRUE(twins) << "the transcript does not begin with a run";
    ++commands;
    const std::string d = twins->Handle(line);
    ASSERT_EQ(d, "") << "after command " << commands << " '" << line << "'";
  }
  if (twins) compared += twins->ticks_compared();
  EXPECT_GT(commands, 10000u);
  EXPECT_GT(compared, 100000u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace velmora
