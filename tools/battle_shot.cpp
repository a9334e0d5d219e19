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

// Runs the fixture script in the last script slot until `done` holds (at most 200 ticks),
// then writes the screen.
template <typename Done>
int RunAndShoot(Generico& g, const int16_t* script, int length, const std::string& out, const char* command,
                Done done) {
  GameState& s = g.state();
  s.ScriptData[kFixtureSlot] = script;
  s.ScriptLength[kFixtureSlot] = static_cast<int16_t>(length);
  s.AtualOpcao = 1;  // the language menu's answer: stay in Portuguese
  s.AtualDNA = kFixtureSlot;
  s.AtualBase = 0;
  for (int i = 0; i < 200 && !done(s); ++i) g.Tick();
  std::string error;
  if (!platform::WriteScreenshot(g, driver::LayoutFor(640, 480), out, &error)) {
    std::cerr << "velmora-tool " << command << ": " << error << "\n";
    return 1;
  }
  return 0;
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
  if (!WholeNumber(args[0], group) || !WholeNumber(args[1], ground) || group < 0 || group > 100 || ground < 1 ||
      ground > 28) {
    std::cerr << "velmora-tool battle-shot: GROUP is 0..100 and GROUND a ground picture 1..28\n";
    return 2;
  }
  Generico g(Host{});
  g.Inicializar();
  // The title gives way to the game screen, the three companions join, the band is chosen and
  // the battle starts, as the scripts do.
  const int16_t script[] = {op::TitleScreen, op::GameScreen, op::Join, 4, 4, 100, 51, op::Join, 2, 2, 100, 52, op::Join, 3, 3, 100, 53,
                            op::SetBand, static_cast<int16_t>(group), op::BattleStart, static_cast<int16_t>(ground),
                            op::End};
  // Until the first member's action menu waits for the action key.
  return RunAndShoot(g, script, static_cast<int>(std::size(script)), args[2], "battle-shot", [](const GameState& st) {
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
  if (!WholeNumber(args[0], area) || !WholeNumber(args[1], column) || !WholeNumber(args[2], row) || area < 0 || area > 36 || column < 0 || column >= kWorldColumns || row < 0 || row >= kWorldRows) {
    std::cerr << "velmora-tool area-shot: AREA is 0..36 and the cell inside the grid\n";
    return 2;
  }
  Generico g(Host{});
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

}  // namespace

VELMORA_TOOL_COMMAND("area-shot",
                     "area-shot AREA COLUMN ROW OUT.png [FLAG...]  the game screen with the party on a cell",
                     AreaShot);
VELMORA_TOOL_COMMAND("battle-shot", "battle-shot GROUP GROUND OUT.png  the arena of an encounter group, party of four",
                     BattleShot);

}  // namespace velmora::tool
