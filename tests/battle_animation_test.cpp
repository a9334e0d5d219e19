// The battle picture steps: which picture each cell shows after each step of an action, and
// the stacking of the cells a combatant strikes from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/damage.h"
#include "battle_fixture.h"
#include "script/interpreter.h"
#include "script/opcodes.h"

namespace velmora {
namespace {

using testing::Battle;
using P = MemberRecord;

// Item numbers as they are stored in the RightHand and LeftHand fields of a member record.
constexpr int kSword = 1, kArrows = 6, kBow = 7, kSmallShield = 2;

// Cells of a fight on group 0: the leader's home H, the foe of slot 4 in F, the cell beside it B.
constexpr int kHx = 2, kHy = 2, kFx = 9, kFy = 2, kBx = 8;

// Members join before Start, because the arena places the living members when it is built. The
// first member is drawn from L1.15 and the later ones from L1.12, which is how the expected
// strings tell them apart.
struct Arena : Battle {
  explicit Arena(int group, int members = 1) {
    for (int k = 0; k < members; ++k) Join(k, k == 0 ? 1 : 2, 1, 450);
    Start(group);
  }
  // Besides the slot, the target's cell is copied into Xalvo and Yalvo. It is read from Foes, so
  // this works after Start has filled that table.
  void TargetFoe(int slot) {
    s().InimigoAlvo = static_cast<int16_t>(slot);
    s().Xalvo = static_cast<int16_t>(s().Foes[static_cast<size_t>(slot)][FoeRecord::Column]);
    s().Yalvo = static_cast<int16_t>(s().Foes[static_cast<size_t>(slot)][FoeRecord::Row]);
  }
  // The foe of `slot` strikes member `t`.
  void FoeStrikes(int slot, int t) {
    // InimigoAlvo changes its meaning with the side that acts: here it holds a member index, while
    // TargetFoe stores a foe slot in it.
    s().AtualTurno = static_cast<int16_t>(slot);
    s().InimigoAlvo = static_cast<int16_t>(t);
  }
  // Position of map cell (x, y) in the stacking order.
  long Stacked(int x, int y) const {
    // A larger position means nearer the front. Cell ids run from kImgPC in the order of Lugar, so
    // cell (3, 2) is kImgPC + 33.
    const auto& order = g.screen().StackingOrder();
    return std::find(order.begin(), order.end(), Ids::kImgPC + Lugar(x, y)) - order.begin();
  }
  // The cell index is turned back into column and row with i % 15 and i / 15, the inverse of
  // Lugar: 33 gives (3, 2).
  bool AboveEveryOtherCell(int x, int y) const {
    for (int i = 0; i < kMapCells; ++i)
      if (i != Lugar(x, y) && Stacked(i % 15, i / 15) > Stacked(x, y)) return false;
    return true;
  }
};

// An expected string lists the pictures of a cell from the ground up, each as list:number.
// "L2:25+L1.15:4+L3:11" is ground 25, the member's picture 4 and the weapon picture 11 over it.
TEST(BattleAnimation, MemberAttackStepsByWhatTheRightHandHolds) {
  struct Shown {
    const char* home;
    const char* beside;
    const char* foe;
  };
  struct Case {
    const char* name;
    int right, left;
    std::array<Shown, 3> after;  // after steps 0, 1 and 2
  };
  // Picture 4 is the member facing right at step frame 0: WalkingPicture(1, 0) = 2 * 1 + 2 - 0.
  const char* standing = "L2:25+L1.15:4";
  const char* foe = "L2:25+L3:4";
  const Case cases[] = {
      {"hand weapon: steps beside the foe and strikes",
       kSword,
       0,
       {{{"L2:25", "L2:25+L1.15:4+L3:11", foe},
         {"L2:25", "L2:25+L1.15:9+L3:12", foe},
         {standing, "L2:25", foe}}}},
      {"drawn bow: stays home, the arrow lands on the foe",
       kArrows,
       kBow,
       {{{"L2:25+L1.15:9+L3:17", "L2:25", foe},
         {"L2:25+L1.15:4+L3:18", "L2:25", "L2:25+L3:4+L3:19"},
         {standing, "L2:25", foe}}}},
      {"empty hand: steps beside the foe and strikes with the bare hand",
       0,
       0,
       {{{"L2:25", standing, foe}, {"L2:25", "L2:25+L1.15:9", foe}, {standing, "L2:25", foe}}}},
      {"arrows without a bow: steps beside the foe, no blow picture",
       kArrows,
       kSmallShield,
       {{{"L2:25", standing, foe}, {"L2:25", standing, foe}, {standing, "L2:25", foe}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new arena for each case, since the steps change the cells and the hands differ.
    Arena a(0);
    a.Member(0)[P::RightHand] = c.right;
    a.Member(0)[P::LeftHand] = c.left;
    a.s().AtualPC = 0;
    a.TargetFoe(4);
    // The three steps run in order on the same arena, because each starts from the cells the one
    // before left. After step 2 the member must stand at home again and the cell beside the foe
    // must be bare ground.
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE("after step " + std::to_string(step));
      Atacar(a.g, step);
      EXPECT_EQ(a.Shows(kHx, kHy), c.after[static_cast<size_t>(step)].home);
      EXPECT_EQ(a.Shows(kBx, kFy), c.after[static_cast<size_t>(step)].beside);
      EXPECT_EQ(a.Shows(kFx, kFy), c.after[static_cast<size_t>(step)].foe);
    }
  }
}

// The blow falls between step 1 and step 2, as in a real attack, so the return step has to look at
// the foe's life instead of simply restoring its picture.
TEST(BattleAnimation, MemberReturnLeavesAFallenFoeAsGroundAndHidesItsAmount) {
  Arena a(0);
  a.s().AtualPC = 0;
  a.TargetFoe(4);
  a.Member(0)[P::Accuracy] = 100;
  a.Member(0)[P::Attack] = 500;
  Atacar(a.g, 0);
  Atacar(a.g, 1);
  // The next three random draws are fixed. Together with the high Accuracy and Attack this makes
  // the blow land and kill on every run.
  a.g.random().PinNext({0.5, 0.0, 0.0});
  Causar_Dano(a.g, 1);
  EXPECT_TRUE(a.sc().Efeito(4).visible);
  Atacar(a.g, 2);
  EXPECT_EQ(a.Shows(kFx, kFy), "L2:25");
  EXPECT_FALSE(a.sc().Efeito(4).visible);
}

// Steps 3, 4 and 5 are approach, blow and return. The foe goes from its home in column 9 to column
// 3, next to the member in column 2, and its picture changes from 4 to 5 for the blow.
TEST(BattleAnimation, SmallFoeStrikesFromBesideTheMember) {
  Arena a(0);
  a.FoeStrikes(4, 0);
  Atacar(a.g, 3);
  EXPECT_EQ(a.Shows(3, 2), "L2:25+L3:4");
  EXPECT_EQ(a.Shows(9, 2), "L2:25");
  EXPECT_TRUE(a.AboveEveryOtherCell(3, 2));
  Atacar(a.g, 6);  // the large strike draws nothing for a small foe
  EXPECT_EQ(a.Shows(3, 2), "L2:25+L3:4");
  Atacar(a.g, 4);
  EXPECT_EQ(a.Shows(3, 2), "L2:25+L3:5");
  // No damage is dealt here, so the amount label is shown by hand. Otherwise the check that step 5
  // hides it would pass without testing anything.
  a.sc().SetVisible(Ids::kEfeito + 0, true);
  Atacar(a.g, 5);
  EXPECT_EQ(a.Shows(3, 2), "L2:25");
  EXPECT_EQ(a.Shows(9, 2), "L2:25+L3:4");
  EXPECT_EQ(a.Shows(2, 2), "L2:25+L1.15:4");
  EXPECT_FALSE(a.sc().Efeito(0).visible);
}

// With one life left and no Evasion, the pinned draws make the blow fatal. ASSERT_LE stops the
// test if the member survives, since the last check would then mean nothing.
TEST(BattleAnimation, MemberFelledDuringAFoesBlowStaysGround) {
  Arena a(0);
  a.FoeStrikes(4, 0);
  a.Member(0)[P::Life] = 1;
  a.Member(0)[P::Evasion] = 0;
  Atacar(a.g, 3);
  Atacar(a.g, 4);
  a.g.random().PinNext({0.9, 0.0, 0.0});
  Causar_Dano(a.g, 2);
  ASSERT_LE(a.Member(0)[P::Life], 0);
  Atacar(a.g, 5);
  EXPECT_EQ(a.Shows(2, 2), "L2:25");
}

// A large figure fills its cell alone, so the expected string is "L5:1" with no ground in front.
// The target is member 1, whose row is 2 * 1 + 2 = 4, and the foe therefore strikes from (3, 4).
TEST(BattleAnimation, LargeFoeMovesAndStrikesWithItsOwnPictures) {
  Arena a(14, 2);  // monster 6 (large pictures 1 and 2) in slot 5, column 9, row 4
  a.FoeStrikes(5, 1);
  Atacar(a.g, 3);
  EXPECT_EQ(a.Shows(3, 4), "L5:1");
  EXPECT_EQ(a.Shows(9, 4), "L2:25");
  EXPECT_TRUE(a.AboveEveryOtherCell(3, 4));
  Atacar(a.g, 6);
  EXPECT_EQ(a.Shows(3, 4), "L5:2");
  Atacar(a.g, 7);
  EXPECT_EQ(a.Shows(3, 4), "L2:25");
  EXPECT_EQ(a.Shows(9, 4), "L5:1");
  EXPECT_EQ(a.Shows(2, 4), "L2:25+L1.12:4");
}

// The giant is drawn at (3, 1) whichever member is the target, and its home (6, 2) shows bare
// ground meanwhile. Steps 12 and 13 are its approach and return, while the blow is step 6, shared
// with large foes.
TEST(BattleAnimation, GiantFoeStrikesTheWholePartyFromItsOwnCell) {
  Arena a(40, 3);            // the final fiend (giant pictures 1 and 2) in slot 0, column 6, row 2
  a.Member(1)[P::Life] = 0;  // fell during the blow
  a.FoeStrikes(0, 0);
  Atacar(a.g, 12);
  EXPECT_EQ(a.Shows(3, 1), "L6:1");
  EXPECT_EQ(a.Shows(6, 2), "L2:25");
  EXPECT_TRUE(a.AboveEveryOtherCell(3, 1));
  Atacar(a.g, 6);
  EXPECT_EQ(a.Shows(3, 1), "L6:2");
  for (int k = 0; k < 4; ++k) a.sc().SetVisible(Ids::kEfeito + k, true);
  // The fallen member's cell is set to bare ground by hand, as a death would leave it. Step 13
  // redraws the living members, and this cell shows whether it passes over the dead one.
  a.sc().SetPicture(Ids::kImgPC + Lugar(2, 4), PictureRef::Of(PicList::L2, 25));
  Atacar(a.g, 13);
  EXPECT_EQ(a.Shows(3, 1), "L2:25");
  EXPECT_EQ(a.Shows(6, 2), "L6:1");
  EXPECT_EQ(a.Shows(2, 2), "L2:25+L1.15:4");
  EXPECT_EQ(a.Shows(2, 4), "L2:25") << "the fallen member is not redrawn";
  EXPECT_EQ(a.Shows(2, 6), "L2:25+L1.12:4");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(a.sc().Efeito(k).visible) << k;
}

// The caster does not leave its cell: step 11 changes its picture from 47 to 48 and lays effect 49
// over the target. Step 5, which also ends a small foe's blow, restores both cells.
TEST(BattleAnimation, SpellCasterCastsFromItsSlot) {
  Arena a(28);  // monster 10 (pictures 47, 48, effect 49) in slot 9, column 12, row 4
  a.FoeStrikes(9, 0);
  Atacar(a.g, 11);
  EXPECT_EQ(a.Shows(12, 4), "L2:25+L3:48");
  EXPECT_EQ(a.Shows(2, 2), "L2:25+L1.15:4+L3:49");
  Atacar(a.g, 5);
  EXPECT_EQ(a.Shows(12, 4), "L2:25+L3:47");
  EXPECT_EQ(a.Shows(2, 2), "L2:25+L1.15:4");
}

// Both styles open with step 8 and then part: a spell goes on with steps 9 and 10 and draws over
// the foe, a summoning with 14 and 15 and draws in the cell to its left. The end step must restore
// the home, foe and beside cells.
TEST(BattleAnimation, SpellAndSummoningStyles) {
  struct Case {
    const char* name;
    int skill;
    int effect_step, end_step;
    const char* cast;        // home after step 8
    const char* foe_effect;  // the foe after the effect step
    const char* beside_effect;
  };
  const Case cases[] = {
      {"spell: FIRE over the foe", 7, 9, 10, "L2:25+L1.15:4+L3:31", "L2:25+L3:4+L3:32", "L2:25"},
      {"summoning: TREE beside the foe", 3, 14, 15, "L2:25+L1.15:4+L3:57", "L2:25+L3:4", "L2:25+L3:75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arena a(0);
    a.s().AtualPC = 0;
    a.s().SkillNo = static_cast<int16_t>(c.skill);
    a.TargetFoe(4);
    Atacar(a.g, 8);
    EXPECT_EQ(a.Shows(kHx, kHy), c.cast);
    Atacar(a.g, c.effect_step);
    EXPECT_EQ(a.Shows(kHx, kHy), "L2:25+L1.15:9");
    EXPECT_EQ(a.Shows(kFx, kFy), c.foe_effect);
    EXPECT_EQ(a.Shows(kBx, kFy), c.beside_effect);
    Atacar(a.g, c.end_step);
    EXPECT_EQ(a.Shows(kHx, kHy), "L2:25+L1.15:4");
    EXPECT_EQ(a.Shows(kFx, kFy), "L2:25+L3:4");
    EXPECT_EQ(a.Shows(kBx, kFy), "L2:25");
  }
}

// The step is run through the script command, which applies it to every slot. Step 14 draws one
// column left of a foe, hence the - 1 below, and an empty slot must leave that cell as plain
// ground.
TEST(BattleAnimation, EveryFoeStepShowsNothingOnEmptySlots) {
  Arena a(9);  // monster 3 in the even slots only
  a.s().AtualPC = 0;
  a.s().SkillNo = 26;  // BUSHES BAND, effect picture 33
  a.Load({AnimateAllFoes, 14, End});
  Ativar_DNAs(a.g);
  for (int slot = 0; slot < kFoeSlots; ++slot) {
    const int x = a.s().Foes[static_cast<size_t>(slot)][FoeRecord::Column] - 1,
              y = a.s().Foes[static_cast<size_t>(slot)][FoeRecord::Row];
    EXPECT_EQ(a.Shows(x, y), slot % 2 == 0 ? "L2:25+L3:33" : "L2:25") << "slot " << slot;
  }
}

// The steps used lie in 0..15, so -1 and 16 are the nearest values outside. An unchanged Revision
// shows that the screen was not touched at all, which comparing pictures could miss.
TEST(BattleAnimation, StepsOutsideTheTableDrawNothing) {
  Arena a(0);
  const uint64_t before = a.sc().Revision();
  for (int step : {-1, 16, 49}) Atacar(a.g, step);
  EXPECT_EQ(a.sc().Revision(), before);
}

// The large foe's cell is raised above the other cells, so it breaks the plain order and both cell
// loops leave it out.
TEST(BattleAnimation, ArenaStacksLabelsOverTheFrameOverTheCellsAndLargeFoesOnTop) {
  Arena a(14);  // a large foe at column 9, row 4
  const auto& order = a.sc().StackingOrder();
  auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  EXPECT_TRUE(a.AboveEveryOtherCell(9, 4));
  for (int i = 0; i < kMapCells; ++i)
    if (i != Lugar(9, 4)) {
      EXPECT_LT(at(Ids::kImgPC + i), at(Ids::kSelecao)) << "cell " << i;
    }
  for (int i = 0; i < 12; ++i) EXPECT_GT(at(Ids::kEfeito + i), at(Ids::kSelecao)) << "label " << i;
  // Neighbours are compared in pairs, so index 69, which is Lugar(9, 4), has to be skipped both as
  // the later cell and as the earlier one: the pairs 68-69 and 69-70 drop out.
  for (int i = 1; i < kMapCells; ++i)
    if (i != Lugar(9, 4) && i - 1 != Lugar(9, 4)) {
      EXPECT_GT(at(Ids::kImgPC + i), at(Ids::kImgPC + i - 1)) << "later cells above earlier ones";
    }
}

}  // namespace
}  // namespace velmora
