// The battle tables against the rules the battle relies on: the pictures they name exist, a
// large or giant foe has room below it, the turn script matches the picture size, and the
// awards add up.
#include <gtest/gtest.h>

#include <string>

#include "battle/monsters.h"
#include "battle/skills.h"
#include "shell/generico.h"

namespace velmora {
namespace {

// A game on a default Host, with Inicializar already run before a test reads its tables. The
// reference from s() is good only while this object lives.
struct Started {
  Started() : g(Host{}) { g.Inicializar(); }
  const GameState& s() const { return g.state(); }
  Generico g;
};

TEST(BattleTables, EveryPictureTheBattleNamesExists) {
  Started game;
  const PictureLists& lists = game.g.pictures();
  // The spelled-out return type keeps this a reference; plain deduction would copy the whole list
  // on each call. A kind that is neither giant nor large falls through to list3.
  auto list_of = [&](int kind) -> const std::vector<Picture>& {
    return kind == kGiantFoeList ? lists.list6 : kind == kLargeFoeList ? lists.list5 : lists.list3;
  };
  // Row 0 is what an empty encounter slot (0) points at, so the monsters start at 1.
  for (int m = 1; m < kMonsterRows; ++m) {
    SCOPED_TRACE("monster " + std::to_string(m));
    const MonsterRecord& r = game.s().Monsters[static_cast<size_t>(m)];
    const auto& list = list_of(r[MonsterRecord::PictureList]);
    EXPECT_NE(PictureLists::Get(list, r[MonsterRecord::Picture]), nullptr);
    EXPECT_NE(PictureLists::Get(list, r[MonsterRecord::AttackPicture]), nullptr);
    // The effect picture is looked up for this turn script alone, and in list3 whatever list the
    // foe's own pictures come from.
    if (r[MonsterRecord::TurnScript] == 168) {
      EXPECT_NE(PictureLists::Get(lists.list3, r[MonsterRecord::EffectPicture]), nullptr);
    }
  }
  for (int k = 3; k < kSkillRows; ++k) {
    const SkillRecord& skill = game.s().Skills[static_cast<size_t>(k)];
    if (skill.UsableWhere != 1) continue;
    EXPECT_NE(PictureLists::Get(lists.list3, skill.CastPicture), nullptr) << "skill " << k;
    EXPECT_NE(PictureLists::Get(lists.list3, skill.EffectPicture), nullptr) << "skill " << k;
  }
  for (int set : {5, 12, 15, 16})  // the class sprite sets stand (4) and strike (9)
    for (int n : {4, 9})
      EXPECT_NE(PictureLists::Get(lists.list1[static_cast<size_t>(set)], n), nullptr) << set;
}

TEST(BattleTables, TurnScriptsMatchTheSizeOfTheFoe) {
  Started game;
  for (int m = 1; m < kMonsterRows; ++m) {
    SCOPED_TRACE("monster " + std::to_string(m));
    const MonsterRecord& r = game.s().Monsters[static_cast<size_t>(m)];
    const int turn = r[MonsterRecord::TurnScript], list = r[MonsterRecord::PictureList];
    // Comparing the two conditions checks both directions: script 89 on a foe outside the large
    // list fails, and so does a large foe with another script.
    EXPECT_EQ(turn == 89, list == kLargeFoeList);
    EXPECT_EQ(turn == 210, list == kGiantFoeList);
    EXPECT_EQ(turn == 168, m == 10 || m == 12);
    EXPECT_EQ(r[MonsterRecord::Reserved2], 0);
    EXPECT_EQ(r[MonsterRecord::Reserved6], 0);
  }
}

TEST(BattleTables, LargeAndGiantFoesHaveTheSlotBelowThemEmpty) {
  Started game;
  for (int group = 0; group < kEncounterGroups; ++group) {
    const auto& slots = game.s().Encounters[static_cast<size_t>(group)];
    for (int i = 0; i < kFoeSlots; ++i) {
      // An empty slot reads row 0 here and is passed over as long as that row's list is neither
      // large nor giant.
      const int list =
          game.s().Monsters[static_cast<size_t>(slots[static_cast<size_t>(i)])][MonsterRecord::PictureList];
      if (list != kLargeFoeList && list != kGiantFoeList) continue;
      // Slots run four to a column. A large foe in slot 2 needs slot 3 empty; one in slot 3 is at
      // the bottom, and slot 4 already starts the next column.
      if (i % 4 != 3) {
        EXPECT_EQ(slots[static_cast<size_t>(i + 1)], 0) << "group " << group << " slot " << i + 1;
      }
    }
  }
  // The final fiend's picture covers six columns and eight rows: he stands alone.
  for (int i = 1; i < kFoeSlots; ++i) EXPECT_EQ(game.s().Encounters[40][static_cast<size_t>(i)], 0);
}

TEST(BattleTables, GroupThirtySevenYieldsItsAwards) {
  Started game;
  int experience = 0, gold = 0;
  // Each slot counts, so a monster standing twice pays twice. Empty slots add row 0's rewards,
  // which must be zero for the totals to hold.
  for (int16_t m : game.s().Encounters[37]) {
    experience += game.s().Monsters[static_cast<size_t>(m)][MonsterRecord::ExperienceReward];
    gold += game.s().Monsters[static_cast<size_t>(m)][MonsterRecord::GoldReward];
  }
  EXPECT_EQ(experience, 408);
  EXPECT_EQ(gold, 265);
}

}  // namespace
}  // namespace velmora
