// The picture lists the game draws from, filled at startup from the embedded art and by the
// startup recolouring. Numbering starts at 1, as everywhere in the game.
#pragma once

#include <array>
#include <vector>

#include "screen/picture.h"

namespace velmora {

struct PictureLists {
  // ImageList1(0..18): the sprite sets; set 0 stays empty.
  std::array<std::vector<Picture>, 19> list1{};
  std::vector<Picture> list2, list3, list5, list6;
  Picture logo, arrow, icon, image1;

  // Picture `number` (from 1) of a list; nullptr when it does not exist.
  static const Picture* Get(const std::vector<Picture>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(number - 1)];
  }
};

}  // namespace velmora
