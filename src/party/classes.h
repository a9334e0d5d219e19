// Classes, levels and the skills each class learns: the class table, the skill-by-level table,
// the level rule and the statistics rule the status refresh applies on every tick.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "party/records.h"

namespace velmora {

class Generico;

struct GameState;

inline constexpr int kClassCount = 5;     // classes 0..4; class 0 is the empty slot
inline constexpr int kSkillLevels = 100;  // ClassSkills entries, by level 0..99
inline constexpr int kMaxLevel = 99;
inline constexpr int32_t kMaxExperience = 99999;

// ClassStats as startup builds it; row 0 is all zeros.
extern const std::array<ClassRecord, kClassCount> kClassTable;

// One skill a class learns on reaching a level.
struct LearntSkill {
  int16_t class_no;
  int16_t level;
  int16_t skill;
};
// Every non-zero entry of ClassSkills, class by class, level by level.
extern const std::span<const LearntSkill> kLearntSkills;

// The experience that reaching `level` (2..99) needs: 10 x L x (L - 1).
constexpr int32_t ExperienceFor(int level) { return 10 * level * (level - 1); }

// The level rule, for any slot: raises Level to the highest level whose threshold the
// experience reaches, sets ExperienceToNext (0 at level 99) and caps Experience at 99999.
void ApplyLevelRule(MemberRecord& m);

// The statistics rule, for a member whose class is 1..4: the maxima and base values from the
// class factors and the level (in double precision, rounded down), life and mana clamped, then
// the four combat values with the bonuses of the worn pieces. A class outside 1..4 is left alone.
void ApplyStatisticsRule(const GameState& s, MemberRecord& m);

// Startup: the class table and the skills each class learns by level.
void Numerar_Classes(Generico& g);
void Numerar_Habilidades(Generico& g);
// The skill menu of member AtualPC: the skills he knows that may be used here.
void Listar_Encantos(Generico& g);

}  // namespace velmora
