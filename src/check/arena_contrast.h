// How well the foes stand out from the ground they are fought on. Every battle the scripts can
// start names its ground picture (the operand of BattleStart) and its group (one of the six of
// an EncounterCheck, or the SetBand before the BattleStart of a story fight); every foe of the
// group is shown in its normal and its striking picture over that ground, tiled from the
// arena's top-left corner as the map cells are.
//
// A foe pixel counts as contrasting when its luma (0.2126 R + 0.7152 G + 0.0722 B, 0..255)
// differs from the luma of the ground pixel under it by at least 48. The share of contrasting
// pixels is taken over the foe's drawn pixels: a small foe's pixels that are not the mask
// colour (it is composed over the ground); a large or giant foe is drawn whole with the ground
// painted into it, so its pixels that are the very ground pixel under them are ground, and
// every other pixel (the figure, its shadow and haze) is drawn.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "screen/picture.h"
#include "screen/picture_lists.h"
#include "screen/screen.h"

namespace velmora {

inline constexpr double kContrastLumaStep = 48.0;  // the luma difference that reads at a glance
inline constexpr double kContrastMinimum = 0.5;    // the share every foe over its ground reaches

// One battle a script can start: the group of foes and the ground picture (ImageList2).
struct ScriptBattle {
  int script = 0;
  int position = 0;  // of the BattleStart step
  int group = 0;
  int ground = 0;
};

// The battles of one script, walked step by step from element 0 (so an operand that happens to
// equal an opcode is never read as one). A BattleStart after an EncounterCheck is a battle with
// each of its six groups; any other BattleStart fights the group of the last SetBand before it
// in the script. A BattleStart with no SetBand before it is a fault in `faults`.
std::vector<ScriptBattle> BattlesOfScript(int script, std::span<const int16_t> elements,
                                          std::vector<std::string>& faults);
// The same for every script of the game's script table.
std::vector<ScriptBattle> ScriptBattles(std::vector<std::string>& faults);

struct ContrastCount {
  int drawn = 0;        // pixels of the foe
  int contrasting = 0;  // of them, those whose luma stands at least kContrastLumaStep off the ground
  double Share() const { return drawn > 0 ? static_cast<double>(contrasting) / drawn : 0.0; }
};

// The luma of a palette colour (0..15), 0..255.
double ColourLuma(int colour);

// Counts `foe` laid at the top-left corner of a plane tiled with `ground`. `whole`: the foe is
// drawn whole (large and giant foes); otherwise the mask colour is transparent.
ContrastCount CountContrast(const Picture& foe, bool whole, const Picture& ground);

// One foe picture over one ground, with the first battle (in script order) that shows it.
struct FoeOverGround {
  PicList list = PicList::None;  // L3, L5 or L6
  int picture = 0;
  int ground = 0;
  int script = 0, group = 0, monster = 0;
  bool striking = false;
  ContrastCount count;
};

// Every distinct foe picture over every ground it is fought on in `battles`, weakest first
// (ties in list, picture and ground order). A monster or picture the lists lack is a fault.
std::vector<FoeOverGround> FoesOverGrounds(const PictureLists& lists, std::span<const ScriptBattle> battles,
                                           std::vector<std::string>& faults);

// "L5 11" and the like.
std::string PictureName(PicList list, int picture);

}  // namespace velmora
