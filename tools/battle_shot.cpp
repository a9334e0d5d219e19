// velmora-tool battle-shot: the arena of one encounter group as the game draws it when the
// first member's turn comes, with the whole party, for reviewing the battle pictures.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "registry.h"
#include "script/opcodes.h"
#include "shell/generico.h"

#ifdef VELMORA_TOOL_HAS_PLATFORM
#include "driver/presentation.h"
#include "platform/platform.h"
#endif

namespace velmora::tool {
namespace {

#ifdef VELMORA_TOOL_HAS_PLATFORM
// A whole number that is all of `text`: "", "7x", "abc" and numbers past int are not.
bool WholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

constexpr int kFixtureSlot = 300;

// A game whose dialog pages are laid out with the fonts the shot is drawn with.
Host ShotHost() {
  static platform::Fonts fonts;
  static platform::FontMetrics metrics(fonts);
  Host host;
  host.text_metrics = &metrics;
  return host;
}

// Runs the fixture script in the last script slot until `done` holds (at most 200 ticks).
// `english` is the language menu's answer (else the game stays in Portuguese).
template <typename Done>
void RunFixture(Generico& g, const int16_t* script, int length, Done done, bool english = false) {
  GameState& s = g.state();
  s.ScriptData[kFixtureSlot] = script;
  s.ScriptLength[kFixtureSlot] = static_cast<int16_t>(length);
  s.AtualOpcao = english ? 0 : 1;
  s.AtualDNA = kFixtureSlot;
  s.AtualBase = 0;
  for (int i = 0; i < 200 && !done(s); ++i) g.Tick();
}

// Writes the screen as a 640 x 480 play area drawn `scale` times larger.
int Shoot(const Generico& g, const std::string& out, const char* command, int scale = 1) {
  std::string error;
  if (!platform::WriteScreenshot(g, driver::LayoutFor(640 * scale, 480 * scale, scale), out, &error)) {
    std::cerr << "velmora-tool " << command << ": " << error << "\n";
    return 1;
  }
  return 0;
}

template <typename Done>
int RunAndShoot(Generico& g, const int16_t* script, int length, const std::string& out, const char* command,
                Done done) {
  RunFixture(g, script, length, done);
  return Shoot(g, out, command);
}
#endif

int BattleShot(const std::vector<std::string>& args) {
#ifndef VELMORA_TOOL_HAS_PLATFORM
  (void)args;
  std::cerr << "velmora-tool battle-shot: built without the platform layer\n";
  return 1;
#else
  if (args.size() != 3) {
    std::cerr << "usage: velmora-tool battle-shot GROUP GROUND OUT.png\n";
    return 2;
  }
  int group = -1, ground = 0;
  if (!WholeNumber(args[0], group) || !WholeNumber(args[1], ground) || group < 0 || group > 100 ||
      ground < 1 || ground > 28) {
    std::cerr << "velmora-tool battle-shot: GROUP is 0..100 and GROUND a ground picture 1..28\n";
    return 2;
  }
  Generico g(ShotHost());
  g.Inicializar();
  // The title gives way to the game screen, the three companions join, the band is chosen and
  // the battle starts, as the scripts do.
  const int16_t script[] = {op::TitleScreen,
                            op::GameScreen,
                            op::Join,
                            4,
                            4,
                            100,
                            51,
                            op::Join,
                            2,
                            2,
                            100,
                            52,
                            op::Join,
                            3,
                            3,
                            100,
                            53,
                            op::SetBand,
                            static_cast<int16_t>(group),
                            op::BattleStart,
                            static_cast<int16_t>(ground),
                            op::End};
  // Until the first member's action menu waits for the action key.
  return RunAndShoot(
      g, script, static_cast<int>(std::size(script)), args[2], "battle-shot", [](const GameState& st) {
        return st.Combatendo == 1 && st.AtualDNA != kFixtureSlot && st.Script(st.AtualDNA, st.AtualBase) == 0;
      });
#endif
}

int AreaShot(const std::vector<std::string>& args) {
#ifndef VELMORA_TOOL_HAS_PLATFORM
  (void)args;
  std::cerr << "velmora-tool area-shot: built without the platform layer\n";
  return 1;
#else
  if (args.size() < 4) {
    std::cerr << "usage: velmora-tool area-shot AREA COLUMN ROW OUT.png [FLAG...]\n";
    return 2;
  }
  int area = 0, column = 0, row = 0;
  if (!WholeNumber(args[0], area) || !WholeNumber(args[1], column) || !WholeNumber(args[2], row) ||
      area < 0 || area > 36 || column < 0 || column >= kWorldColumns || row < 0 || row >= kWorldRows) {
    std::cerr << "velmora-tool area-shot: AREA is 0..36 and the cell inside the grid\n";
    return 2;
  }
  Generico g(ShotHost());
  g.Inicializar();
  GameState& s = g.state();
  for (size_t i = 4; i < args.size(); ++i) {
    int f = 0;
    if (!WholeNumber(args[i], f) || f < 0 || f >= kFlagCount) {
      std::cerr << "velmora-tool area-shot: a FLAG is a flag number 0.." << kFlagCount - 1 << "\n";
      return 2;
    }
    s.Flags[static_cast<size_t>(f)] = 1;
  }
  // The party stands on the cell, facing down, as a quest opened there would.
  s.AreaNo = static_cast<int16_t>(area);
  for (auto& m : s.Party) {
    m[MemberRecord::Column] = column;
    m[MemberRecord::Row] = row;
    m[MemberRecord::Facing] = 0;
  }
  const int16_t script[] = {op::TitleScreen, op::GameScreen, op::GroupMove5, op::End};
  return RunAndShoot(g, script, static_cast<int>(std::size(script)), args[3], "area-shot",
                     [](const GameState& st) { return st.AtualDNA != kFixtureSlot; });
#endif
}

// The talk of the person (or sign) at a cell, as the party facing it from a free side sees it
// (or with --script N that script, a shop's or an inn's), at its first wait: the first page,
// or with --page 2 the page after one action key; --down N first moves a menu N options on.
int TalkShot(const std::vector<std::string>& args) {
#ifndef VELMORA_TOOL_HAS_PLATFORM
  (void)args;
  std::cerr << "velmora-tool talk-shot: built without the platform layer\n";
  return 1;
#else
  const char* usage =
      "usage: velmora-tool talk-shot AREA COLUMN ROW OUT.png [--english] [--scale N] [--page 2] [--script N] "
      "[--down N]\n";
  std::vector<std::string> plain;
  bool english = false;
  int scale = 1, page = 1, script = 0, down = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--english") {
      english = true;
    } else if ((args[i] == "--scale" || args[i] == "--page" || args[i] == "--script" ||
                args[i] == "--down") &&
               i + 1 < args.size()) {
      const bool is_script = args[i] == "--script", is_down = args[i] == "--down";
      int& v = args[i] == "--scale" ? scale : args[i] == "--page" ? page : is_script ? script : down;
      if (!WholeNumber(args[++i], v) || v < (is_down ? 0 : 1) || v > (is_script ? 217 : is_down ? 50 : 4)) {
        std::cerr << usage;
        return 2;
      }
    } else {
      plain.push_back(args[i]);
    }
  }
  int area = 0, column = 0, row = 0;
  if (plain.size() != 4 || !WholeNumber(plain[0], area) || !WholeNumber(plain[1], column) ||
      !WholeNumber(plain[2], row) || area < 0 || area > 36 || column < 1 || column + 1 >= kWorldColumns ||
      row < 1 || row + 1 >= kWorldRows) {
    std::cerr << usage;
    return 2;
  }
  Generico g(ShotHost());
  g.Inicializar();
  GameState& s = g.state();
  s.AreaNo = static_cast<int16_t>(area);
  auto stand = [&](int c, int r, int facing) {
    for (auto& m : s.Party) {
      m[MemberRecord::Column] = c;
      m[MemberRecord::Row] = r;
      m[MemberRecord::Facing] = facing;
    }
  };
  stand(column, row + 1, 3);
  const int16_t build[] = {op::TitleScreen, op::GameScreen, op::GroupMove5, op::End};
  RunFixture(
      g, build, static_cast<int>(std::size(build)),
      [](const GameState& st) { return st.AtualDNA != kFixtureSlot; }, english);
  // A free side: below, above, left or right of the cell, facing it (0 down, 1 right, 2 left, 3 up).
  const int sides[4][3] = {{0, 1, 3}, {0, -1, 0}, {-1, 0, 1}, {1, 0, 2}};
  bool found = false;
  for (const auto& side : sides) {
    if (s.Cell(Blocking, row + side[1], column + side[0]) != 0) continue;
    stand(column + side[0], row + side[1], side[2]);
    found = true;
    break;
  }
  if (!found) {
    std::cerr << "velmora-tool talk-shot: no free side next to the cell\n";
    return 1;
  }
  const int16_t talk[] = {op::GroupMove5, op::SayCell, op::Wait, op::End};
  const int16_t run[] = {op::GroupMove5, op::Chain, static_cast<int16_t>(script)};
  auto waits = [](const GameState& st) {
    return st.AtualDNA != 0 && st.Script(st.AtualDNA, st.AtualBase) == op::Wait;
  };
  if (script > 0) {
    RunFixture(g, run, static_cast<int>(std::size(run)), waits, english);
  } else {
    RunFixture(g, talk, static_cast<int>(std::size(talk)), waits, english);
  }
  for (int d = 0; d < down; ++d) g.KeyDown(keys::kDown);
  for (int p = 1; p < page; ++p) g.KeyDown(keys::kCtrl);
  return Shoot(g, plain[3], "talk-shot", scale);
#endif
}

}  // namespace

VELMORA_TOOL_COMMAND(
    "talk-shot",
    "talk-shot AREA COLUMN ROW OUT.png [--english] [--scale N] [--page 2] [--script N]  a talk's page",
    TalkShot);
VELMORA_TOOL_COMMAND("area-shot",
                     "area-shot AREA COLUMN ROW OUT.png [FLAG...]  the game screen with the party on a cell",
                     AreaShot);
VELMORA_TOOL_COMMAND("battle-shot",
                     "battle-shot GROUP GROUND OUT.png  the arena of an encounter group, party of four",
                     BattleShot);

}  // namespace velmora::tool
