// Classes and levels: the two table builders, the level and statistics rules and the skill menu.
#include "party/classes.h"

#include <cmath>

#include "dialog/dialog.h"
#include "party/equipment.h"
#include "party/menu_options.h"
#include "shell/generico.h"

namespace velmora {

// Loads the class and skill tables into GameState at startup, then works from those copies.
// ApplyLevelRule turns experience into a level, and ApplyStatisticsRule turns the level, class
// factors and worn pieces into combat values, so a newly gained level counts only if the level
// rule has run first. Listar_Encantos reads the same level and skill table to build the menu.
void Numerar_Classes(Generico& g) {
  GameState& s = g.state();
  for (int c = 0; c < kClassCount; ++c)
    s.ClassStats[static_cast<size_t>(c)] = kClassTable[static_cast<size_t>(c)];
}

void Numerar_Habilidades(Generico& g) {
  GameState& s = g.state();
  // Cleared first because only the listed entries are written below; a 0 means nothing is learnt
  // at that level, and Listar_Encantos skips it.
  for (auto& row : s.ClassSkills)
    for (int16_t& entry : row) entry = 0;
  for (const LearntSkill& l : kLearntSkills) s.ClassSkills[l.class_no][l.level] = l.skill;
}

void ApplyLevelRule(MemberRecord& m) {
  using F = MemberRecord;
  // With 60 experience, levels 2 (20) and 3 (60) are reached and level 4 (120) is not, so Level
  // becomes 3 and ExperienceToNext 60. Below 20 the loop never runs and Level stays as it was.
  for (int level = 2; level <= kMaxLevel && m[F::Experience] >= ExperienceFor(level); ++level)
    m[F::Level] = level;
  m[F::ExperienceToNext] = m[F::Level] < kMaxLevel ? ExperienceFor(m[F::Level] + 1) - m[F::Experience] : 0;
  // Capping last cannot cost a level: level 99 needs 97020, which is under the cap.
  if (m[F::Experience] > kMaxExperience) m[F::Experience] = kMaxExperience;
}

namespace {

// floor(k x factor), the product taken in double precision: 45 x 2.8 is 125.99999999999999.
int32_t Scaled(int k, double factor) {
  return static_cast<int32_t>(std::floor(static_cast<double>(k) * factor));
}

}  // namespace

void ApplyStatisticsRule(const GameState& s, MemberRecord& m) {
  using F = MemberRecord;
  const int c = m[F::Class];
  if (c < 1 || c >= kClassCount) return;
  const ClassRecord& cls = s.ClassStats[static_cast<size_t>(c)];
  // Level 1 gives k = 10, so a factor of 2.5 yields 25; level 2 gives 27.5, rounded down to 27.
  const int k = 9 + m[F::Level];
  m[F::MaxLife] = Scaled(k, cls.LifeFactor);
  m[F::MaxMana] = Scaled(k, cls.ManaFactor);
  m[F::BaseAccuracy] = Scaled(k, cls.AccuracyFactor);
  m[F::BaseAttack] = Scaled(k, cls.AttackFactor);
  m[F::BaseEvasion] = Scaled(k, cls.EvasionFactor);
  m[F::BaseDefense] = Scaled(k, cls.DefenseFactor);
  if (m[F::Life] > m[F::MaxLife]) m[F::Life] = m[F::MaxLife];
  if (m[F::Mana] > m[F::MaxMana]) m[F::Mana] = m[F::MaxMana];
  if (m[F::Life] < 0) m[F::Life] = 0;
  // The sums start from the base values, not from the last totals, so running the rule again does
  // not add the bonuses twice.
  int32_t accuracy = m[F::BaseAccuracy], attack = m[F::BaseAttack];
  int32_t evasion = m[F::BaseEvasion], defense = m[F::BaseDefense];
  for (int slot = 0; slot < kBodySlots; ++slot) {
    const EquipmentRecord& piece = WornPiece(s, m, slot);
    accuracy += piece[EquipmentRecord::AccuracyBonus];
    attack += piece[EquipmentRecord::AttackBonus];
    evasion += piece[EquipmentRecord::EvasionBonus];
    defense += piece[EquipmentRecord::DefenseBonus];
  }
  m[F::Accuracy] = accuracy;
  m[F::Attack] = attack;
  m[F::Evasion] = evasion;
  m[F::Defense] = defense;
}

void Listar_Encantos(Generico& g) {
  GameState& s = g.state();
  const MemberRecord& m = s.Party[static_cast<size_t>(s.AtualPC & 3)];
  const int c = m[MemberRecord::Class];
  int n = 0;
  // Option 0 carries the script of skill 0 as its value, while the options below carry skill
  // numbers.
  AddMenuOption(s, n, s.Skills[0].NameText, s.Skills[0].Script);
  if (c >= 1 && c < kClassCount) {
    for (int level = 1; level <= m[MemberRecord::Level] && level < kSkillLevels; ++level) {
      const int skill = s.ClassSkills[c][level];
      if (skill <= 0 || skill >= static_cast<int>(s.Skills.size())) continue;
      const int where = s.Skills[static_cast<size_t>(skill)].UsableWhere;
      // Where a skill works is compared with the current combat state; 2 fits both.
      if (where == s.Combatendo || where == 2)
        AddMenuOption(s, n, s.Skills[static_cast<size_t>(skill)].NameText, skill);
    }
  }
  OpenOptionList(g, n - 1, NoteLabel::Leave);
  ++s.AtualBase;
}

}  // namespace velmora
