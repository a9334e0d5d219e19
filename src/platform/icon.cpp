/*
 * Stretches a palette picture to a square, taking one source pixel per output pixel, so no colours
 * blend.
 */
#include "platform/icon.h"

#include <cstddef>

#include "screen/palette.h"

namespace velmora::platform {

std::vector<uint8_t> IconRgba(const Picture& picture, int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  // An empty picture gives a fully transparent square.
  if (picture.width <= 0 || picture.height <= 0 || size <= 0) return rgba;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The source pixel whose square holds this pixel's centre.
      const int sx = static_cast<int>((2LL * x + 1) * picture.width / (2LL * size));
      // 2y + 1 stays below 2 * size, so sy stays below the height: height 32 at size 16, y = 15
      // gives 31.
      const int sy = static_cast<int>((2LL * y + 1) * picture.height / (2LL * size));
      const uint8_t c = picture.At(sx, sy) & 15;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      p[0] = kPalette[c].r;
      p[1] = kPalette[c].g;
      p[2] = kPalette[c].b;
      // Alpha is all or nothing; masked pixels keep their palette colour underneath.
      p[3] = c == kMaskColour ? 0 : 255;
    }
  return rgba;
}

}  // namespace velmora::platform
