// The skill table: what each spell and summoning costs, where it may be used, which script
// carries it out and the numbers its damage and pictures need.
#pragma once

#include <array>

#include "shell/game_state.h"

namespace velmora {

class Generico;

inline constexpr int kSkillRows = 29;  // skills 0..28; row 0 is the cancel entry

extern const std::array<SkillRecord, kSkillRows> kSkillTable;

// Skill `k` of the table as the game holds it; row 0 for a number outside it.
const SkillRecord& SkillOf(const GameState& s, int k);

// Startup: the skill table.
void Numerar_Encantos(Generico& g);

}  // namespace velmora
