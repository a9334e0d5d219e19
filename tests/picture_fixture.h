// Small pictures for the picture tests, written out pixel by pixel.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "screen/picture.h"

namespace velmora::testing {

// A picture `width` pixels wide of the colour numbers given row by row.
inline Picture PictureOf(std::initializer_list<uint8_t> pixels, int width) {
  Picture p;
  p.width = width;
  p.height = static_cast<int>(pixels.size()) / width;
  p.pixels.assign(pixels);
  return p;
}

}  // namespace velmora::testing
