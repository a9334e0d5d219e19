// Filling the options of a menu the party's list builders open.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace velmora {

// Fills option `n` (text row, value, note) and counts it; false, changing nothing, once the
// menu's 51 options are taken.
inline bool AddMenuOption(GameState& s, int& n, int16_t text, int32_t value, MenuNote note = {}) {
  if (n < 0 || n >= kMenuSlots) return false;
  s.MenuTextIds[static_cast<size_t>(n)] = text;
  s.MenuValues[static_cast<size_t>(n)] = value;
  s.MenuNotes[static_cast<size_t>(n)] = note;
  ++n;
  return true;
}

}  // namespace velmora
