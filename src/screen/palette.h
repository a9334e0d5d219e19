// The 16-colour palette of every picture, in colour-number order (the hex digit of the asset
// text and the numbers of the recolouring table).
#pragma once

#include <cstdint>

namespace velmora {

struct Rgb {
  uint8_t r, g, b;
};

inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},        // 0 black
    {0, 0, 128},      // 1 dark blue (the mask colour)
    {0, 128, 0},      // 2 dark green
    {0, 128, 128},    // 3 dark cyan
    {128, 0, 0},      // 4 dark red
    {128, 0, 128},    // 5 dark magenta
    {128, 128, 0},    // 6 olive
    {192, 192, 192},  // 7 light grey
    {128, 128, 128},  // 8 grey
    {0, 0, 255},      // 9 blue
    {0, 255, 0},      // 10 green
    {0, 255, 255},    // 11 cyan
    {255, 0, 0},      // 12 red
    {255, 0, 255},    // 13 magenta
    {255, 255, 0},    // 14 yellow
    {255, 255, 255},  // 15 white
};

// Dark blue: transparent when a sprite, object or effect is composed over a ground picture.
constexpr uint8_t kMaskColour = 1;

// The colour number of an exact palette colour, or -1 when the colour is not in the palette.
constexpr int PaletteIndex(uint8_t r, uint8_t g, uint8_t b) {
  for (int i = 0; i < 16; ++i) {
    if (kPalette[i].r == r && kPalette[i].g == g && kPalette[i].b == b) return i;
  }
  return -1;
}

}  // namespace velmora
