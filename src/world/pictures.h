// The picture lists at startup: the embedded art and the recoloured copies.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "screen/picture.h"
#include "screen/picture_lists.h"

namespace velmora {

class Generico;

// One recolouring: 0 source picture, 1 colour to replace, 2 colour put in its place,
// 3 number of the new picture, 4 list (0 ImageList3, 1 ImageList5).
void Mudar_Cor(PictureLists& lists, std::span<const int16_t> R);
inline void Mudar_Cor(PictureLists& lists, std::initializer_list<int16_t> R) {
  Mudar_Cor(lists, std::span<const int16_t>(R.begin(), R.size()));
}

// The embedded art into the lists, then the 24 recolourings of the startup table.
void Numerar_Figuras(PictureLists& lists);

// Startup: the game's picture lists and the recolouring.
void Numerar_Figuras(Generico& g);

}  // namespace velmora
