// The running script and its position agree. Checked after every tick by the soak and the key
// tests.
#pragma once

#include <sstream>
#include <string>

#include "script/script_table.h"
#include "shell/game_state.h"

namespace velmora::testing {

// No script means position 0 (End clears both, and every start writes a script number while
// the position is 0), and a running script stands inside its elements. "" when they agree.
inline std::string ScriptPositionBroken(const GameState& s) {
  std::ostringstream out;
  if (s.AtualDNA < 0 || s.AtualDNA > kLastScript) {
    out << "AtualDNA " << s.AtualDNA << " outside 0.." << kLastScript;
  } else if (s.AtualDNA == 0) {
    if (s.AtualBase != 0) out << "AtualBase " << s.AtualBase << " while no script runs";
  } else if (const int length = s.ScriptLength[static_cast<size_t>(s.AtualDNA)];
             s.AtualBase < 0 || s.AtualBase >= length) {
    out << "AtualBase " << s.AtualBase << " outside script " << s.AtualDNA << " (length " << length << ")";
  }
  return out.str();
}

}  // namespace velmora::testing
