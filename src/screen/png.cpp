/*
 * Moves RGBA buffers to and from PNG files with libpng's simplified API, and expands palette
 * pictures into such buffers. Writing encodes the whole image in memory before the file is
 * replaced; reading decodes into a local buffer and hands it over only on success.
 */
#include "screen/png.h"

#include <png.h>

#include <cstring>

#include "screen/palette.h"
#include "util/files.h"

namespace velmora {

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, std::string* error) {
  if (w < 1 || h < 1 || rgba.size() != static_cast<size_t>(w) * h * 4) {
    if (error) *error = path + ": image buffer does not match its size";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  // Encoded in memory, then written beside `path` and renamed over it (util/files.h), so a
  // failed write leaves what stood at `path` as it was.
  png_alloc_size_t size = 0;
  std::vector<uint8_t> bytes;
  // The first call only measures the encoded size, the second encodes into a buffer of that size.
  // A row stride of 0 means tightly packed rows.
  bool ok = png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr) != 0;
  if (ok) {
    bytes.resize(size);
    ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) != 0;
  }
  if (!ok) {
    if (error) *error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // `size` now holds the number of bytes really written, so it sets the length rather than
  // bytes.size().
  return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), size), error);
}

bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    if (error) *error = path + ": " + image.message;
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    if (error) *error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // The outputs are assigned only here, so a failed read leaves the caller's values alone.
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  rgba = std::move(pixels);
  return true;
}

std::vector<uint8_t> PictureToRgba(const Picture& picture) {
  std::vector<uint8_t> rgba(picture.pixels.size() * 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    // The mask keeps the index inside the 16-entry palette.
    const Rgb& c = kPalette[picture.pixels[i] & 15];
    rgba[i * 4] = c.r;
    rgba[i * 4 + 1] = c.g;
    rgba[i * 4 + 2] = c.b;
    rgba[i * 4 + 3] = 255;
  }
  return rgba;
}

}  // namespace velmora
