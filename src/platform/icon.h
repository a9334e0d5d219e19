// The game's icon, the star picture, as RGBA at any size: nearest-neighbour, the mask colour
// (dark blue) transparent. The window's icon and the desktop icons are made from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "screen/picture.h"

namespace velmora::platform {

// `picture` scaled to size x size pixels, 4 bytes a pixel, row-major.
std::vector<uint8_t> IconRgba(const Picture& picture, int size);

// The sizes of the desktop icons, in pixels.
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace velmora::platform
