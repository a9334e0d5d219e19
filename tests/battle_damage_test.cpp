// The damage routine with a pinned random source, the member effects and the arrow rule.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/damage.h"
#include "battle/monsters.h"
#include "battle_fixture.h"
#include "party/items.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

using testing::Battle;
using P = MemberRecord;

constexpr int kTestMonster = 40;  // a row the monster table leaves empty
constexpr int kDagger = 5, kSword = 1, kArrows = 6, kBow = 7, kSmallShield = 2;
constexpr int kArrowItem = 9;

// A fight against group 0 (one monster 1 in slot 4, at column 9, row 2) with the leader alone.
struct Fight : Battle {
  Fight() {
    Join(0, 1, 1, 450);
    Start(0);
    s().AtualPC = 0;
    Target(4);
  }
  // Foe slot `slot` becomes the target, as the target frame leaves it.
  void Target(int slot) {
    s().InimigoAlvo = static_cast<int16_t>(slot);
    s().Xalvo = static_cast<int16_t>(s().Foes[static_cast<size_t>(slot)][FoeRecord::Column]);
    s().Yalvo = static_cast<int16_t>(s().Foes[static_cast<size_t>(slot)][FoeRecord::Row]);
  }
  // Slot `slot` holds monster `m` at full life.
  void Put(int slot, int m) {
    s().Foes[static_cast<size_t>(slot)][FoeRecord::Monster] = m;
    s().Foes[static_cast<size_t>(slot)][FoeRecord::Life] =
        s().Monsters[static_cast<size_t>(m)][MonsterRecord::Life];
  }
  const Element& Amount(int i) { return sc().At(Ids::kEfeito + i); }
};

struct DamageCase {
  const char* name;
  int mode;
  int monster;  // in slot 4: the target (modes 1, 3) or the striker (mode 2)
  // The member: the striker (modes 1, 3) or the target (mode 2).
  int accuracy, attack, evasion, defense, level, right_hand;
  int skill;                  // mode 3
  std::vector<double> draws;  // hit roll, dodge roll, spread
  int32_t expected;
};

TEST(BattleDamage, AmountsFollowTheFormulaWithPinnedDraws) {
  // The test monster: accuracy 50, attack 50, evasion 40, defense 20, flesh and bone, strikes
  // blunt, small picture.
  const DamageCase cases[] = {
      // 50 against 20 with multiplier 1: B = 30, a hit deals 1 + Int(24 + Rnd x 6).
      {"blow, 50 against 20, lowest spread", 1, kTestMonster, 100, 50, 0, 0, 1, 0, 0, {0.5, 0.0, 0.0}, 25},
      {"blow, 50 against 20, highest spread",
       1,
       kTestMonster,
       100,
       50,
       0,
       0,
       1,
       0,
       0,
       {0.5, 0.0, 0.9999999},
       30},
      // A dagger (piercing) on a skeleton (monster 5, defense 45): multiplier 1/3, B = 10.
      {"piercing on a skeleton, lowest", 1, 5, 100, 75, 0, 0, 1, kDagger, 0, {0.5, 0.0, 0.0}, 9},
      {"piercing on a skeleton, highest", 1, 5, 100, 75, 0, 0, 1, kDagger, 0, {0.5, 0.0, 0.9999999}, 10},
      // A sword (cutting, 1.5) keeps the fraction of B: 11 x 1.5 = 16.5, 1 + Int(13.2 + 3.3 x Rnd).
      {"blow keeps the fraction of B", 1, kTestMonster, 100, 31, 0, 0, 1, kSword, 0, {0.5, 0.0, 0.99}, 17},
      {"defense above attack still deals 1", 1, kTestMonster, 100, 5, 0, 0, 1, 0, 0, {0.5, 0.0, 0.9}, 1},
      {"accuracy 0 always misses", 1, kTestMonster, 0, 500, 0, 0, 1, 0, 0, {0.99, 0.0, 0.5}, 0},
      // Hit roll Int(0.1 x 10) = 1; the dodge roll misses from 10 on: Int(0.25 x 40) = 10.
      {"dodge roll at ten times the hit roll misses",
       1,
       kTestMonster,
       10,
       50,
       0,
       0,
       1,
       0,
       0,
       {0.1, 0.25, 0.0},
       0},
      {"dodge roll just below it hits", 1, kTestMonster, 10, 50, 0, 0, 1, 0, 0, {0.1, 0.24, 0.0}, 25},
      // Monster 1 (attack 65, piercing) on a member of defense 25: multiplier 2, B = 80.
      {"foe blow on a member", 2, 1, 0, 0, 10, 25, 1, 0, 0, {0.5, 0.0, 0.0}, 65},
      {"foe blow dodged", 2, 1, 0, 0, 100, 25, 1, 0, 0, {0.1, 0.5, 0.0}, 0},
      // EXORCIZE (3 x (1 + 19) = 60) on flesh and bone: multiplier 0, B = 0.
      {"exorcism on flesh deals 1", 3, 1, 0, 0, 0, 0, 1, 0, 6, {0.5, 0.0, 0.99}, 1},
      // PLANT, 2.8 x 20 = 56 against defense 45, piercing on a skeleton: Int(11 / 3) = 3.
      {"skill rounds B down", 3, 5, 0, 0, 0, 0, 1, 0, 14, {0.5, 0.0, 0.99}, 3},
      // FIRE at level 21: 3 x 40 = 120 against 20, fire on flesh 1.5: B = 150.
      {"skill power grows with the level", 3, kTestMonster, 0, 0, 0, 0, 21, 0, 7, {0.5, 0.0, 0.0}, 121},
      // Skill hit roll Int(Rnd x 3 x 20) = 0 misses.
      {"skill with a zero hit roll misses", 3, kTestMonster, 0, 0, 0, 0, 1, 0, 7, {0.0, 0.0, 0.5}, 0},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fight f;
    MonsterRecord& test = f.s().Monsters[kTestMonster];
    test = MonsterRecord{};
    for (auto [field, v] : {std::pair{MonsterRecord::Picture, 4},
                            {MonsterRecord::Life, 500},
                            {MonsterRecord::Accuracy, 50},
                            {MonsterRecord::Attack, 50},
                            {MonsterRecord::Evasion, 40},
                            {MonsterRecord::Defense, 20},
                            {MonsterRecord::PictureList, 2},
                            {MonsterRecord::TurnScript, 5}})
      test[field] = static_cast<int16_t>(v);
    f.Put(4, c.monster);
    MemberRecord& m = f.Member(0);
    m[P::Accuracy] = c.accuracy;
    m[P::Attack] = c.attack;
    m[P::Evasion] = c.evasion;
    m[P::Defense] = c.defense;
    m[P::Level] = c.level;
    m[P::RightHand] = c.right_hand;
    f.s().SkillNo = static_cast<int16_t>(c.skill);
    if (c.mode == 2) {
      f.s().AtualTurno = 4;
      f.s().InimigoAlvo = 0;
    }
    for (double d : c.draws) f.g.random().PinNext({d});
    const int32_t life_before = c.mode == 2 ? m[P::Life] : f.s().Foes[4][FoeRecord::Life];

    Causar_Dano(f.g, c.mode);

    EXPECT_EQ(f.g.random().PinnedLeft(), 0u) << "three draws, all used";
    EXPECT_EQ(f.s().EffectAmount, c.expected);
    const int32_t life_after = c.mode == 2 ? m[P::Life] : f.s().Foes[4][FoeRecord::Life];
    EXPECT_EQ(life_before - life_after, c.expected);
    const int label = c.mode == 2 ? 0 : 4;
    EXPECT_EQ(f.Amount(label).text, std::to_string(c.expected));
    EXPECT_TRUE(f.Amount(label).visible);
  }
}

TEST(BattleDamage, AmountLabelFloatsAboveTheTargetsCell) {
  Fight f;
  f.s().Party[0][P::Accuracy] = 100;
  f.s().Party[0][P::Attack] = 50;
  f.g.random().PinNext({0.5, 0.0, 0.0});
  Causar_Dano(f.g, 1);
  const Element& cell = f.sc().ImgPC(Lugar(9, 2));
  const Element& label = f.Amount(4);
  EXPECT_EQ(label.left, cell.left);
  EXPECT_EQ(label.top, cell.top - 17);
  EXPECT_EQ(label.width, cell.width);
}

TEST(BattleDamage, FallenCombatantsCellShowsThePlainGroundAtOnce) {
  {  // a foe
    Fight f;
    f.s().Party[0][P::Accuracy] = 100;
    f.s().Party[0][P::Attack] = 500;
    EXPECT_EQ(f.Shows(9, 2), "L2:25+L3:4");
    f.g.random().PinNext({0.5, 0.0, 0.0});
    Causar_Dano(f.g, 1);
    EXPECT_LE(f.s().Foes[4][FoeRecord::Life], 0) << "life goes below 0 unclamped";
    EXPECT_EQ(f.Shows(9, 2), "L2:25");
  }
  {  // a large foe: its one cell image holds the whole picture
    Battle b;
    b.Join(0, 1, 1, 450);
    b.Start(14);  // monster 6 in slot 5, column 9, row 4
    EXPECT_EQ(b.Shows(9, 4), "L5:1");
    b.s().InimigoAlvo = 5;
    b.s().Xalvo = 9;
    b.s().Yalvo = 4;
    b.s().Party[0][P::Accuracy] = 100;
    b.s().Party[0][P::Attack] = 5000;
    b.g.random().PinNext({0.5, 0.0, 0.0});
    Causar_Dano(b.g, 1);
    EXPECT_EQ(b.Shows(9, 4), "L2:25");
  }
  {  // a member
    Fight f;
    f.Member(0)[P::Life] = 10;
    f.s().AtualTurno = 4;
    f.s().InimigoAlvo = 0;
    f.g.random().PinNext({0.99, 0.0, 0.0});
    Causar_Dano(f.g, 2);
    EXPECT_EQ(f.Shows(2, 2), "L2:25");
    EXPECT_EQ(f.Amount(0).text, std::to_string(f.s().EffectAmount));
  }
}

TEST(BattleDamage, SkillOnAFallenOrEmptySlotDoesNothingAtAll) {
  Fight f;
  f.s().SkillNo = 7;
  const int32_t amount_before = f.s().EffectAmount;
  f.g.random().PinNext({0.5, 0.0, 0.0});
  for (int slot : {0, 4}) {  // slot 0 is empty; slot 4 is made dead
    if (slot == 4) f.s().Foes[4][FoeRecord::Life] = 0;
    f.Target(slot);
    Causar_Dano(f.g, 3);
    EXPECT_EQ(f.g.random().PinnedLeft(), 3u) << "slot " << slot << ": no draw";
    EXPECT_FALSE(f.Amount(slot).visible);
    EXPECT_EQ(f.s().Foes[static_cast<size_t>(slot)][FoeRecord::Life], 0);
  }
  EXPECT_EQ(f.s().EffectAmount, amount_before);
}

TEST(BattleDamage, MemberEffectsHealRestoreAndRevive) {
  struct Case {
    const char* name;
    int kind, amount, life, mana;
    int expected_life, expected_mana;
  };
  const Case cases[] = {
      {"heal a living member", 1, 200, 100, 5, 300, 5},
      {"heal a fallen member: nothing", 1, 200, 0, 5, 0, 5},
      {"mana for a living member", 2, 300, 100, 5, 100, 305},
      {"mana for a fallen member: nothing", 2, 300, 0, 5, 0, 5},
      {"revive a fallen member", 3, 50, 0, 5, 50, 5},
      {"revive a living member: nothing", 3, 50, 7, 5, 7, 5},
      {"another kind: nothing", 4, 50, 7, 5, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    b.Join(0, 1, 1, 450);
    b.Join(1, 2, 1, c.life, c.mana);
    // The step stands on its amount while the effect runs.
    b.Load({AffectMember, static_cast<int16_t>(c.kind), static_cast<int16_t>(c.amount), End}, 2);
    b.s().AtualAlvo = 1;
    Efeito_Magico(b.g, c.kind);
    EXPECT_EQ(b.Member(1)[P::Life], c.expected_life);
    EXPECT_EQ(b.Member(1)[P::Mana], c.expected_mana);
  }
}

TEST(BattleDamage, RevivedMemberStandsInHisCellAgainInBattleOnly) {
  Battle b;
  b.Join(0, 1, 1, 450);
  b.Join(1, 2, 1, 0);
  b.Start(0);
  EXPECT_EQ(b.Shows(2, 4), "L2:25") << "a fallen member is left out of the arena";
  b.Load({AffectMember, 3, 50, End}, 2);
  b.s().AtualAlvo = 1;
  Efeito_Magico(b.g, 3);
  EXPECT_EQ(b.Shows(2, 4), "L2:25+L1.12:4");

  b.s().Combatendo = 0;  // on the map nothing is drawn
  b.Member(1)[P::Life] = 0;
  const std::string before = b.Shows(2, 4);
  b.sc().SetPicture(Ids::kImgPC + Lugar(2, 4), PictureRef::Of(PicList::L2, 9));
  Efeito_Magico(b.g, 3);
  EXPECT_EQ(b.Member(1)[P::Life], 50);
  EXPECT_EQ(b.Shows(2, 4), "L2:9");
}

TEST(BattleDamage, ArrowRuleUsesStockThenTheArrowInTheHand) {
  struct Case {
    const char* name;
    int right, left, stock;
    int expected_stock, expected_right;
  };
  const Case cases[] = {
      {"drawn bow takes one from stock", kArrows, kBow, 3, 2, kArrows},
      {"empty stock: the arrow in the hand was the last", kArrows, kBow, 0, 0, 0},
      {"arrows with a shield are not shot", kArrows, kSmallShield, 3, 3, kArrows},
      {"a sword uses no arrows", kSword, kBow, 3, 3, kSword},
      {"an empty hand uses no arrows", 0, kBow, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fight f;
    f.Member(0)[P::RightHand] = c.right;
    f.Member(0)[P::LeftHand] = c.left;
    f.s().Items[kArrowItem][ItemRecord::Count] = static_cast<int16_t>(c.stock);
    Gastar_Flecha(f.g);
    EXPECT_EQ(f.s().Items[kArrowItem][ItemRecord::Count], c.expected_stock);
    EXPECT_EQ(f.Member(0)[P::RightHand], c.expected_right);
  }
}

TEST(BattleDamage, ArcherWithNArrowsShootsNPlusOneTimes) {
  Fight f;
  f.Member(0)[P::RightHand] = kArrows;
  f.Member(0)[P::LeftHand] = kBow;
  f.s().Items[kArrowItem][ItemRecord::Count] = 2;
  int shots = 0;
  while (f.Member(0)[P::RightHand] == kArrows && shots < 10) {
    for (int step : {0, 1, 2}) Atacar(f.g, step);  // step 2 ends with the arrow rule
    ++shots;
  }
  EXPECT_EQ(shots, 3);
}

}  // namespace
}  // namespace velmora
