/*
 * Checks how a member's level, statistics and skill menu follow from class, experience and worn
 * pieces. The level test works on a lone record; the others start a new quest, because what they
 * call or read needs the game state. Expected numbers are literals in small case tables, so a
 * changed rule shows up as a failing row. The two Apply rules rewrite the record in place, which
 * is why the loops set the inputs again before each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/classes.h"
#include "party/equipment.h"
#include "party_fixture.h"

namespace velmora {
namespace {

using F = MemberRecord;

// The expected thresholds fit 10 x L x (L - 1) points for level L: 20 for level 2, 60 for level 3,
// 97020 for level 99. At 900 points the member is level 10 and level 11 needs 1100, so 200 remain.
TEST(PartyLevels, LevelFollowsTheThresholdsAndExperienceIsCapped) {
  struct Case {
    int32_t level_before, experience;
    int32_t level, to_next, experience_after;
  };
  const Case cases[] =
      {
          {1, 0, 1, 20, 0},          {1, 19, 1, 1, 19},        {1, 20, 2, 40, 20},
          {1, 59, 2, 1, 59},         {1, 60, 3, 60, 60},       {1, 900, 10, 200, 900},
          {1, 97019, 98, 1, 97019},  {1, 97020, 99, 0, 97020}, {1, 99999, 99, 0, 99999},
          {1, 150000, 99, 0, 99999}, {5, 0, 5, 300, 0},  // below 20 points the level stays
      };
  for (const Case& c : cases) {
    MemberRecord m;
    m[F::Level] = c.level_before;
    m[F::Experience] = c.experience;
    ApplyLevelRule(m);
    EXPECT_EQ(m[F::Level], c.level) << c.experience;
    EXPECT_EQ(m[F::ExperienceToNext], c.to_next) << c.experience;
    EXPECT_EQ(m[F::Experience], c.experience_after) << c.experience;
  }
}

// The values fit (level + 9) x a class factor, cut to a whole number: class 2 at level 99 has 108
// x 2.6 = 280.8, so 280 attack. Class 3 at levels 36, 76 and 81 pins the double arithmetic: 2.8 is
// stored slightly low, and exact arithmetic would give 126, 238 and 252 instead.
TEST(PartyLevels, StatisticsAreRoundedDownDoubleProducts) {
  struct Case {
    int class_no, level;
    int32_t life, mana, accuracy, attack, evasion, defense;
  };
  const Case cases[] = {
      {1, 1, 450, 50, 25, 30, 25, 30},       // GALIAN at the start of a quest
      {3, 36, 1800, 675, 90, 125, 90, 125},  // 45 x 2.8 is just below 126
      {3, 76, 3400, 1275, 170, 237, 170, 237}, {3, 81, 3600, 1350, 180, 251, 180, 251},
      {2, 99, 5400, 1080, 324, 280, 324, 259}, {4, 10, 570, 570, 41, 38, 47, 38},
  };
  testing::NewQuest q;
  for (const Case& c : cases) {
    MemberRecord m;
    m[F::Class] = c.class_no;
    m[F::Level] = c.level;
    ApplyStatisticsRule(q.s(), m);
    const std::string at = std::to_string(c.class_no) + "/" + std::to_string(c.level);
    EXPECT_EQ(m[F::MaxLife], c.life) << at;
    EXPECT_EQ(m[F::MaxMana], c.mana) << at;
    EXPECT_EQ(m[F::BaseAccuracy], c.accuracy) << at;
    EXPECT_EQ(m[F::BaseAttack], c.attack) << at;
    EXPECT_EQ(m[F::BaseEvasion], c.evasion) << at;
    EXPECT_EQ(m[F::BaseDefense], c.defense) << at;
    // Nothing worn: the combat values are the base values.
    EXPECT_EQ(m[F::Accuracy], c.accuracy) << at;
    EXPECT_EQ(m[F::Attack], c.attack) << at;
    EXPECT_EQ(m[F::Evasion], c.evasion) << at;
    EXPECT_EQ(m[F::Defense], c.defense) << at;
  }
}

TEST(PartyLevels, StatisticsClampLifeAndManaAndAddTheWornPieces) {
  testing::NewQuest q;
  MemberRecord& m = q.s().Party[0];
  struct Case {
    int32_t life, mana, life_after, mana_after;
  };
  // The maxima here are 450 life and 50 mana. Life 0 stays 0 and 449 stays 449: the rule trims to
  // the range and does not heal.
  for (const Case c :
       {Case{9999, 9999, 450, 50}, Case{-40, 10, 0, 10}, Case{0, 0, 0, 0}, Case{449, 49, 449, 49}}) {
    m[F::Life] = c.life;
    m[F::Mana] = c.mana;
    ApplyStatisticsRule(q.s(), m);
    EXPECT_EQ(m[F::Life], c.life_after) << c.life;
    EXPECT_EQ(m[F::Mana], c.mana_after) << c.mana;
  }
  // SWORD OF FORCE, SMALL SHIELD, LIGHT HELMET, ARMOUR OF THE STAR.
  m[F::RightHand] = 12;
  m[F::LeftHand] = 2;
  m[F::Head] = 3;
  m[F::Body] = 18;
  ApplyStatisticsRule(q.s(), m);
  EXPECT_EQ(m[F::Accuracy], 25 + 5);
  EXPECT_EQ(m[F::Attack], 30 + 40);
  EXPECT_EQ(m[F::Evasion], 25 + 10 + 10);
  EXPECT_EQ(m[F::Defense], 30 + 10 + 50);
  // Empties the slots directly, without touching the stock. The next call gives the base values
  // back only if bonuses are added to fresh base values, not to the previous result.
  for (int slot = 0; slot < kBodySlots; ++slot) m[F::RightHand + slot] = 0;
  ApplyStatisticsRule(q.s(), m);
  EXPECT_EQ(m[F::Accuracy], m[F::BaseAccuracy]);
  EXPECT_EQ(m[F::Attack], m[F::BaseAttack]);
  EXPECT_EQ(m[F::Evasion], m[F::BaseEvasion]);
  EXPECT_EQ(m[F::Defense], m[F::BaseDefense]);
}

// The table is indexed by class, then level, and holds a skill number, or 0 where nothing is
// learnt. Row 0 and column 0 stay empty because classes and levels count from 1.
TEST(PartyLevels, ClassSkillsHoldEachClassSkillAtItsLevel) {
  testing::NewQuest q;
  const GameState& s = q.s();
  EXPECT_EQ(s.ClassSkills[1][7], 1);
  EXPECT_EQ(s.ClassSkills[1][35], 5);
  EXPECT_EQ(s.ClassSkills[2][36], 28);
  EXPECT_EQ(s.ClassSkills[3][1], 6);
  EXPECT_EQ(s.ClassSkills[4][35], 21);
  int learnt[kClassCount] = {};
  for (int c = 0; c < kClassCount; ++c)
    for (int level = 0; level < kSkillLevels; ++level) learnt[c] += s.ClassSkills[c][level] != 0;
  EXPECT_EQ(learnt[0], 0);
  EXPECT_EQ(learnt[1], 5);
  EXPECT_EQ(learnt[2], 6);
  EXPECT_EQ(learnt[3], 8);
  EXPECT_EQ(learnt[4], 12);
  for (int c = 0; c < kClassCount; ++c) EXPECT_EQ(s.ClassSkills[c][0], 0);
}

// The few skill rows the skill menu reads (name row, where usable), as the skill table has them.
void UseSkillRows(GameState& s) {
  struct Row {
    // A `where` of 1 is offered in battle only, 2 both in battle and on the map. Row 0 supplies
    // the name of the cancel option, text 59.
    int number, name, where;
  };
  for (const Row r :
       {Row{0, 59, 2}, Row{1, 29, 2}, Row{2, 30, 2}, Row{6, 107, 1}, Row{13, 114, 1}, Row{26, 202, 1}}) {
    s.Skills[static_cast<size_t>(r.number)].NameText = static_cast<int16_t>(r.name);
    s.Skills[static_cast<size_t>(r.number)].UsableWhere = static_cast<int16_t>(r.where);
  }
}

TEST(PartyLevels, SkillMenuOffersTheLearntSkillsUsableHere) {
  struct Case {
    int class_no, level, in_battle;
    std::vector<int> skills;  // after the cancel option
  };
  // Class 3 has skill 6 from level 1, so it comes before 1 and 2: the menu does not sort by skill
  // number.
  const Case cases[] = {
      {2, 5, 1, {}},        {2, 6, 1, {13}},    {2, 6, 0, {}},
      {2, 12, 1, {13, 26}}, {3, 11, 0, {1, 2}}, {3, 11, 1, {6, 1, 2}},
  };
  for (const Case& c : cases) {
    testing::NewQuest q;
    GameState& s = q.s();
    UseSkillRows(s);
    s.AtualPC = 1;
    s.Party[1][F::Class] = c.class_no;
    s.Party[1][F::Level] = c.level;
    s.Combatendo = static_cast<int16_t>(c.in_battle);
    s.AtualBase = 7;
    Listar_Encantos(q.g);
    const std::string at =
        std::to_string(c.class_no) + "/" + std::to_string(c.level) + "/" + std::to_string(c.in_battle);
    // MaximaOpcao is the number of the last option, so the cancel option is not counted. The test
    // stops here on a mismatch, before the loop indexes the menu.
    ASSERT_EQ(s.MaximaOpcao, static_cast<int>(c.skills.size())) << at;
    EXPECT_EQ(s.MenuTextIds[0], 59);
    EXPECT_EQ(s.MenuValues[0], 0);
    for (size_t i = 0; i < c.skills.size(); ++i) {
      EXPECT_EQ(s.MenuValues[i + 1], c.skills[i]) << at;
      EXPECT_EQ(s.MenuTextIds[i + 1], s.Skills[static_cast<size_t>(c.skills[i])].NameText) << at;
      EXPECT_TRUE(s.MenuNotes[i + 1].empty) << at;
    }
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.AtualOpcao, 0);
    EXPECT_EQ(s.AtualBase, 8);  // the step moves on through the builder
    EXPECT_EQ(q.sc().Opcao().text, "CANCELAR");
    EXPECT_TRUE(q.sc().Seta().visible);
  }
}

}  // namespace
}  // namespace velmora
