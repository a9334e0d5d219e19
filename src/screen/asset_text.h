// The picture text format of assets/*.txt and its strict parser.
//
//   # a comment            (comment and blank lines are ignored between pictures)
//   @picture L2 9 32x32 plain grass
//   <exactly H lines of exactly W lower-case hex digits, one colour number per pixel>
//
// Lists: L1.1 .. L1.18, L2, L3, L5, L6, logo, arrow, icon, image1. A list and number may appear
// only once across every file parsed into one catalog.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "screen/picture.h"

namespace velmora {

struct AssetEntry {
  std::string list;
  int number = 0;
  std::string description;
  Picture picture;
  std::string file;  // where the picture was read, for messages
  int line = 0;      // line of its header
};

struct AssetCatalog {
  std::map<std::pair<std::string, int>, AssetEntry> entries;
};

// True for the list names a picture header may carry.
bool IsAssetListName(std::string_view list);

// Parses one file's text into the catalog. On the first fault returns false and sets *error to
// "FILE:LINE: what is wrong" (the catalog keeps what was read before the fault).
bool ParseAssetText(std::string_view file, std::string_view text, AssetCatalog& catalog, std::string* error);

// Writes one picture in the text format (header and rows), the inverse of the parser.
std::string FormatAssetPicture(std::string_view list, int number, std::string_view description,
                               const Picture& picture);

}  // namespace velmora
