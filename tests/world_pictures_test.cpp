// The picture lists at startup and the recolouring.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "screen/assets.h"
#include "screen/compose.h"
#include "screen/palette.h"
#include "world/pictures.h"

namespace velmora {
namespace {

using testing::PictureOf;

TEST(Pictures, RecolouringReplacesOneColourOnlyAndAppendsTheCopy) {
  PictureLists lists;
  lists.list3 = {PictureOf({1, 2, 2, 4, 1, 0}, 3)};
  lists.list5 = {PictureOf({5, 1, 5, 5}, 2)};
  Mudar_Cor(lists, {1, 2, 3, 2, 0});
  ASSERT_EQ(lists.list3.size(), 2u);
  EXPECT_EQ(lists.list3[1].pixels, (std::vector<uint8_t>{1, 3, 3, 4, 1, 0}));  // the mask stays dark blue
  EXPECT_EQ(lists.list3[1].width, 3);
  Mudar_Cor(lists, {1, 12, 13, 3, 0});  // no pixel of the colour: an identical copy
  EXPECT_EQ(lists.list3[2].pixels, lists.list3[0].pixels);
  Mudar_Cor(lists, {1, 5, 9, 2, 1});
  EXPECT_EQ(lists.list5[1].pixels, (std::vector<uint8_t>{9, 1, 9, 9}));
  // Compositions made afterwards treat only dark blue as transparent.
  const Picture ground = PictureOf({7, 7, 7, 7, 7, 7}, 3);
  EXPECT_EQ(Overlay(ground, lists.list3[1], kMaskColour).pixels, (std::vector<uint8_t>{7, 3, 3, 4, 7, 0}));
}

TEST(Pictures, StartupFillsTheListsAndAddsTheTwentyFourRecolouredPictures) {
  PictureLists lists;
  Numerar_Figuras(lists);
  EXPECT_EQ(lists.list1[0].size(), 0u);
  EXPECT_EQ(lists.list1[5].size(), 9u);
  EXPECT_EQ(lists.list1[8].size(), 7u);
  EXPECT_EQ(lists.list1[1].size(), 8u);
  EXPECT_EQ(lists.list2.size(), 28u);
  EXPECT_EQ(lists.list3.size(), 95u);
  EXPECT_EQ(lists.list5.size(), 18u);
  EXPECT_EQ(lists.list6.size(), 2u);
  // Picture 78 is the goblin (4) with its dark green dark cyan; 92 the skeleton (25) with its
  // grey black; 17 of the large list the axe demon (1) with its dark magenta red.
  struct Check {
    const std::vector<Picture>& list;
    int made, source;
    uint8_t from, to;
  };
  for (const Check& c : {Check{lists.list3, 78, 4, 2, 3}, Check{lists.list3, 92, 25, 8, 0},
                         Check{lists.list5, 17, 1, 5, 12}, Check{lists.list5, 14, 8, 5, 13}}) {
    const Picture& made = c.list[static_cast<size_t>(c.made - 1)];
    const Picture& source = c.list[static_cast<size_t>(c.source - 1)];
    ASSERT_EQ(made.pixels.size(), source.pixels.size()) << c.made;
    for (size_t i = 0; i < made.pixels.size(); ++i)
      ASSERT_EQ(made.pixels[i], source.pixels[i] == c.from ? c.to : source.pixels[i])
          << c.made << " pixel " << i;
  }
}

// The recoloured copies take numbers after the drawn pictures of their list: a picture added to
// the assets (and to its list's count) must not be written over by a copy made at startup.
TEST(Pictures, TheRecolouredCopiesWriteOverNoDrawnPicture) {
  PictureLists lists;
  Numerar_Figuras(lists);
  for (const RequiredList& req : RequiredLists()) {
    const std::vector<Picture>* list = req.list == "L3"   ? &lists.list3
                                       : req.list == "L5" ? &lists.list5
                                                          : nullptr;
    if (!list) continue;  // only these two lists are recoloured
    ASSERT_GE(list->size(), static_cast<size_t>(req.count)) << req.list;
    for (int n = 1; n <= req.count; ++n) {
      const Picture* drawn = FindAsset(req.list, n);
      ASSERT_NE(drawn, nullptr) << req.list << " " << n;
      EXPECT_EQ((*list)[static_cast<size_t>(n - 1)].pixels, drawn->pixels)
          << req.list << " " << n << " was written over by a recoloured copy";
    }
  }
}

}  // namespace
}  // namespace velmora
