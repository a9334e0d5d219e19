// The pictures embedded into the binary at build time (assets/*.txt), decoded by the build.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/asset_text.h"
#include "screen/picture.h"

namespace velmora {

// One picture of the build, already decoded: the build reads assets/*.txt with the strict
// parser and writes every picture's colour numbers into a generated source, so start-up
// decodes nothing. Its list, number, description, file and header line are those the parser
// gives.
struct EmbeddedPicture {
  std::string_view list;
  int number = 0;
  int width = 0, height = 0;
  const uint8_t* pixels = nullptr;  // width * height colour numbers 0..15, row-major
  std::string_view description;
  std::string_view file;
  int line = 0;

  Picture ToPicture() const;
};
// Every picture of the build, in the catalog's order (list, then number). Defined by the
// source generated at build time from assets/*.txt.
std::span<const EmbeddedPicture> EmbeddedPictures();
// Picture `number` of `list` of the build, or nullptr (a binary search, no copy).
const EmbeddedPicture* FindEmbeddedPicture(std::string_view list, int number);

// Every embedded picture as a catalog (for the tools and checks), made at first use. The build
// refuses malformed asset text, so it holds exactly what assets/*.txt hold.
const AssetCatalog& EmbeddedAssets();

// Picture `number` of `list` ("L1.5", "L2", "L3", "L5", "L6", "logo", "arrow", "icon",
// "image1"), or nullptr when the build holds no such picture.
const Picture* FindAsset(std::string_view list, int number);
// The picture numbers a list holds, ascending.
std::vector<int> AssetNumbers(std::string_view list);
// Same two look-ups in any catalog.
const Picture* FindAsset(const AssetCatalog& catalog, std::string_view list, int number);
std::vector<int> AssetNumbers(const AssetCatalog& catalog, std::string_view list);

// A list the game needs, with the picture numbers and size it must hold.
struct RequiredList {
  std::string list;
  int count = 0;  // pictures 1..count
  int width = 0, height = 0;
};
// L1.1..L1.18 (8 pictures; 9 in the class sets 5, 12, 15, 16; 7 in the guards' set 8), L2 1..28,
// L3 1..77, L5 1..12, L6 1..2, logo (433x102), arrow, icon and image1.
const std::vector<RequiredList>& RequiredLists();

struct AssetCheckReport {
  std::vector<std::string> faults;
  std::vector<std::pair<std::string, int>> counts;  // pictures found per required list
  int pictures = 0;                                 // pictures in the catalog
};
// Every picture the game needs is present with its size, no list holds a picture beyond its
// count, and image1 is entirely the mask colour.
AssetCheckReport CheckRequiredAssets(const AssetCatalog& catalog);

}  // namespace velmora
