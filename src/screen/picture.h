// A 16-colour picture: colour numbers 0..15 (see palette.h), row-major.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // colour numbers 0..15, row-major

  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace velmora
