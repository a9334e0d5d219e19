// The skill table at startup. What a skill does is its script's (the skill menu, the mana
// step and the start of the skill's script are steps of the interpreter).
#include "battle/skills.h"

#include "shell/generico.h"

namespace velmora {

static_assert(kSkillRows <= kSkillSlots, "the skill table fits the state's skills");

void Numerar_Encantos(Generico& g) {
  GameState& s = g.state();
  for (size_t i = 0; i < kSkillTable.size(); ++i) s.Skills[i] = kSkillTable[i];
}

const SkillRecord& SkillOf(const GameState& s, int k) {
  return s.Skills[static_cast<size_t>(k >= 0 && k < static_cast<int>(s.Skills.size()) ? k : 0)];
}

}  // namespace velmora
