/*
 * Serves the pictures compiled into the binary in two ways: a binary search straight on the sorted
 * array, and a map-based catalog copied from that array once. The look-ups without a catalog
 * argument forward to those with one, passing the embedded catalog, so both forms give the same
 * answers. The check runs over any catalog: it walks the table of required lists, probes each
 * number up to the list's count, then goes through the numbers the list really holds to find
 * extras.
 */
#include "screen/assets.h"

#include <algorithm>
#include <utility>

#include "screen/palette.h"

namespace velmora {

Picture EmbeddedPicture::ToPicture() const {
  Picture p;
  p.width = width;
  p.height = height;
  // The Picture gets its own copy of the pixels, so it can be changed or moved without touching
  // the build's array.
  p.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
  return p;
}

const EmbeddedPicture* FindEmbeddedPicture(std::string_view list, int number) {
  const std::span<const EmbeddedPicture> all = EmbeddedPictures();
  // List name first, then number: the array must be sorted this way for the search to work. Names
  // compare as text, so L1.10 comes before L1.2.
  const auto before = [](const EmbeddedPicture& e, const std::pair<std::string_view, int>& key) {
    return e.list != key.first ? e.list < key.first : e.number < key.second;
  };
  const auto it = std::lower_bound(all.begin(), all.end(), std::make_pair(list, number), before);
  // lower_bound stops at the first entry not below the key, which may be a neighbour: with L2
  // ending at 28, asking for L2 29 can land on L3 1. Hence the test for an exact match.
  return it != all.end() && it->list == list && it->number == number ? &*it : nullptr;
}

const AssetCatalog& EmbeddedAssets() {
  static const AssetCatalog catalog = [] {
    AssetCatalog c;
    for (const EmbeddedPicture& e : EmbeddedPictures()) {
      AssetEntry entry;
      entry.list = std::string(e.list);
      entry.number = e.number;
      entry.description = std::string(e.description);
      entry.picture = e.ToPicture();
      entry.file = std::string(e.file);
      entry.line = e.line;
      // The key copies entry.list before the entry is moved from. Were a key to come twice,
      // emplace would keep the first.
      c.entries.emplace(std::make_pair(entry.list, entry.number), std::move(entry));
    }
    return c;
  }();
  return catalog;
}

const Picture* FindAsset(const AssetCatalog& catalog, std::string_view list, int number) {
  auto it = catalog.entries.find(std::make_pair(std::string(list), number));
  return it == catalog.entries.end() ? nullptr : &it->second.picture;
}

std::vector<int> AssetNumbers(const AssetCatalog& catalog, std::string_view list) {
  std::vector<int> numbers;
  const std::string name(list);
  // Pairs sort by name and then number, so one list's entries lie together and come out ascending.
  for (auto it = catalog.entries.lower_bound(std::make_pair(name, 0));
       it != catalog.entries.end() && it->first.first == name; ++it) {
    numbers.push_back(it->first.second);
  }
  return numbers;
}

const Picture* FindAsset(std::string_view list, int number) {
  return FindAsset(EmbeddedAssets(), list, number);
}

std::vector<int> AssetNumbers(std::string_view list) { return AssetNumbers(EmbeddedAssets(), list); }

const std::vector<RequiredList>& RequiredLists() {
  static const std::vector<RequiredList> lists = [] {
    std::vector<RequiredList> l;
    for (int set = 1; set <= 18; ++set) {
      // Over the 18 sets this adds up to 13 * 8 + 4 * 9 + 7 = 147 pictures.
      int count = 8;
      if (set == 5 || set == 12 || set == 15 || set == 16) count = 9;
      if (set == 8) count = 7;
      l.push_back({"L1." + std::to_string(set), count, 32, 32});
    }
    l.push_back({"L2", 28, 32, 32});
    l.push_back({"L3", 77, 32, 32});
    l.push_back({"L5", 12, 64, 64});
    l.push_back({"L6", 2, 192, 256});
    l.push_back({"logo", 1, 433, 102});
    l.push_back({"arrow", 1, 32, 32});
    l.push_back({"icon", 1, 32, 32});
    l.push_back({"image1", 1, 32, 32});
    return l;
  }();
  return lists;
}

AssetCheckReport CheckRequiredAssets(const AssetCatalog& catalog) {
  AssetCheckReport report;
  report.pictures = static_cast<int>(catalog.entries.size());
  auto size_text = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
  for (const RequiredList& req : RequiredLists()) {
    int found = 0;
    for (int n = 1; n <= req.count; ++n) {
      const Picture* p = FindAsset(catalog, req.list, n);
      if (!p) {
        report.faults.push_back(req.list + " " + std::to_string(n) + ": missing");
        continue;
      }
      // A picture of the wrong size still counts as found; its size is reported as a separate
      // fault.
      ++found;
      if (p->width != req.width || p->height != req.height) {
        report.faults.push_back(req.list + " " + std::to_string(n) + ": " + size_text(p->width, p->height) +
                                ", must be " + size_text(req.width, req.height));
      }
    }
    for (int n : AssetNumbers(catalog, req.list)) {
      if (n > req.count) {
        report.faults.push_back(req.list + " " + std::to_string(n) + ": not a picture of " + req.list +
                                " (it holds 1.." + std::to_string(req.count) + ")");
      }
    }
    report.counts.emplace_back(req.list, found);
  }
  // If image1 is absent the loop above has already reported it. One wrong pixel is enough, so the
  // scan stops there and adds a single fault.
  if (const Picture* blank = FindAsset(catalog, "image1", 1)) {
    for (uint8_t c : blank->pixels) {
      if (c != kMaskColour) {
        report.faults.push_back("image1 1: must be entirely dark blue (colour 1)");
        break;
      }
    }
  }
  return report;
}

}  // namespace velmora
