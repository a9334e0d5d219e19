// PNG files of 8-bit RGBA images (4 bytes per pixel, row-major), through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/picture.h"

namespace velmora {

// Writes a w x h RGBA image, replacing the file at `path` whole (util/files.h: through a
// temporary file beside it; a pipe, a device or a name holding NUL is refused). False, with
// *error set, when the file can't be written or the buffer does not hold w * h * 4 bytes.
bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, std::string* error);

// Reads any PNG (grey, palette, RGB, with or without alpha, 8 or 16 bits) as 8-bit RGBA.
bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string* error);

// The picture's colours as opaque RGBA (the mask colour stays dark blue).
std::vector<uint8_t> PictureToRgba(const Picture& picture);

}  // namespace velmora
