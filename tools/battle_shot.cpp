// velmora-tool battle-shot: the arena of one encounter group as the game draws it when the
// first member's turn comes, with the whole party, for reviewing the battle pictures.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "registry.h"
#include "script/opcodes.h"
#include "shell/generico.h"

#ifdef VELMORA_TOOL_HAS_PLATFORM
#include "platform/platform.h"
#include "platform/presentation.h"
#endif

namespace velmora::tool {
namespace {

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
  const int group = std::atoi(args[0].c_str());
  const int ground = std::atoi(args[1].c_str());
  if (group < 0 || group > 100 || ground < 1 || ground > 28) {
    std::cerr << "velmora-tool battle-shot: GROUP is 0..100 and GROUND a ground picture 1..28\n";
    return 2;
  }
  Generico g(Host{});
  g.Inicializar();
  GameState& s = g.state();
  // The title gives way to the game screen, the three companions join, the band is chosen and
  // the battle starts, as the scripts do.
  const int16_t script[] = {op::TitleScreen, op::GameScreen, op::Join, 4, 4, 100, 51, op::Join, 2, 2, 100, 52, op::Join, 3, 3, 100, 53,
                            op::SetBand, static_cast<int16_t>(group), op::BattleStart, static_cast<int16_t>(ground),
                            op::End};
  constexpr int kSlot = 300;
  s.ScriptData[kSlot] = script;
  s.ScriptLength[kSlot] = static_cast<int16_t>(std::size(script));
  s.AtualOpcao = 1;  // the language menu's answer: stay in Portuguese
  s.AtualDNA = kSlot;
  s.AtualBase = 0;
  // Run until the first member's action menu waits for the action key.
  for (int i = 0; i < 200 && !(s.Combatendo == 1 && s.AtualDNA != kSlot && s.Script(s.AtualDNA, s.AtualBase) == 0);
       ++i)
    g.Tick();
  std::string error;
  if (!platform::WriteScreenshot(g, platform::LayoutFor(640, 480), args[2], &error)) {
    std::cerr << "velmora-tool battle-shot: " << error << "\n";
    return 1;
  }
  return 0;
#endif
}

}  // namespace

VELMORA_TOOL_COMMAND("battle-shot", "battle-shot GROUP GROUND OUT.png  the arena of an encounter group, party of four",
                     BattleShot);

}  // namespace velmora::tool
