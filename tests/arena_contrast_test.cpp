// The contrast of the foes with the ground they are fought on: the battles found in the scripts
// and the count of contrasting pixels.
#include "check/arena_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "picture_fixture.h"
#include "script/opcodes.h"
#include "world/pictures.h"

namespace velmora {
namespace {

using testing::PictureOf;

TEST(ArenaContrast, BattlesAreFoundStepByStepWithTheirGroupsAndGrounds) {
  // Texts 13 and 59 stand where an opcode would be read by a plain search; the encounter's six
  // groups each fight on its ground; a story fight takes the last SetBand before it.
  const int16_t script[] = {Say, 13,          59, SetBand,        7,  SetBand, 26, BattleStart, 25,
                            Say, 59,          13, EncounterCheck, 1,  2,       2,  3,           4,
                            5,   BattleStart, 10, GroupMove4,     End};
  std::vector<std::string> faults;
  const auto battles = BattlesOfScript(9, script, faults);
  EXPECT_TRUE(faults.empty());
  ASSERT_EQ(battles.size(), 7u);
  EXPECT_EQ(battles[0].group, 26);
  EXPECT_EQ(battles[0].ground, 25);
  EXPECT_EQ(battles[0].position, 7);
  for (size_t i = 1; i < 7; ++i) {
    EXPECT_EQ(battles[i].ground, 10);
    EXPECT_EQ(battles[i].script, 9);
  }
  EXPECT_EQ(battles[1].group, 1);
  EXPECT_EQ(battles[6].group, 5);

  // A fight whose group no step sets is reported, not guessed.
  const int16_t unknown[] = {Say, 1, 0, BattleStart, 9, End};
  EXPECT_TRUE(BattlesOfScript(4, unknown, faults).empty());
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("script 4"), std::string::npos);
}

TEST(ArenaContrast, SmallFoesSkipTheMaskAndLargeOnesTheGroundPaintedIntoThem) {
  // Ground 2x1: black, grey. Luma: black 0, grey 128, dark red 27, white 255, red 54.
  const Picture ground = PictureOf({0, 8}, 2);
  // Small: the mask is not counted; white over black and black over grey contrast, dark red
  // over black (27) does not, red over black (54) does.
  const Picture small =
      PictureOf({1, 1, 15, 0, 4, 8, 12, 1}, 4);  // second row: 4 over 0, 8 over 8, 12 over 0, mask
  ContrastCount c = CountContrast(small, false, ground);
  EXPECT_EQ(c.drawn, 5);
  EXPECT_EQ(c.contrasting, 3);  // 15 over 0, 0 over 8, 12 over 0
  // Drawn whole, the mask colour is a colour like any other and the pixels equal to the ground
  // under them are that ground.
  const Picture large = PictureOf({0, 8, 1, 8, 0, 0, 15, 8}, 4);
  c = CountContrast(large, true, ground);
  EXPECT_EQ(c.drawn, 3);        // 1 over 0, 0 over 8, 15 over 0
  EXPECT_EQ(c.contrasting, 2);  // dark blue over black is 9 luma: no
  EXPECT_DOUBLE_EQ(c.Share(), 2.0 / 3.0);
  EXPECT_EQ(CountContrast(ground, true, ground).Share(), 0.0);  // nothing drawn
}

TEST(ArenaContrast, TheGameBattlesCoverEveryFoeOnItsGround) {
  std::vector<std::string> faults;
  const auto battles = ScriptBattles(faults);
  EXPECT_TRUE(faults.empty()) << faults.front();
  auto has = [&](int group, int ground) {
    return std::any_of(battles.begin(), battles.end(),
                       [&](const ScriptBattle& b) { return b.group == group && b.ground == ground; });
  };
  EXPECT_TRUE(has(26, 25));  // the rock golem's story fight on lava
  EXPECT_TRUE(has(40, 17));  // the final fiend on the cyan floor
  EXPECT_TRUE(has(95, 16));  // a random group among the trees
  EXPECT_FALSE(has(26, 9));

  PictureLists lists;
  Numerar_Figuras(lists);
  const auto pairs = FoesOverGrounds(lists, battles, faults);
  EXPECT_TRUE(faults.empty());
  ASSERT_FALSE(pairs.empty());
  for (size_t i = 1; i < pairs.size(); ++i) EXPECT_LE(pairs[i - 1].count.Share(), pairs[i].count.Share());
  // Both pictures of the giant fiend, and the recoloured copies (the skeleton's 92), are there.
  auto shown = [&](PicList list, int picture, int ground) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const FoeOverGround& f) {
      return f.list == list && f.picture == picture && f.ground == ground;
    });
  };
  EXPECT_TRUE(shown(PicList::L6, 1, 17));
  EXPECT_TRUE(shown(PicList::L6, 2, 17));
  EXPECT_TRUE(shown(PicList::L3, 92, 11) || shown(PicList::L3, 92, 17));
  EXPECT_TRUE(shown(PicList::L5, 12, 25));
}

}  // namespace
}  // namespace velmora
