/*
 * Turns a layered picture reference into one flat picture by overlaying its layers from the bottom
 * up. Resolve first looks up the source picture of each layer, then either returns a list's own
 * picture or goes to a process-wide memo keyed by the lists' address and the layers. A memo entry
 * is reused while its recorded source pointers still match, and is composed again when they
 * differ. The memo has no lock, so calls that reach it must not overlap between threads.
 */
#include "screen/compose.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace velmora {

Picture Overlay(const Picture& under, const Picture& over, uint8_t mask) {
  Picture out;
  out.width = std::max(under.width, over.width);
  out.height = std::max(under.height, over.height);
  // Filling with the mask first settles the corners neither picture covers: a 32 x 16 picture with
  // a 16 x 32 one gives 32 x 32, whose lower right quarter stays mask.
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), mask);
  for (int y = 0; y < under.height; ++y)
    for (int x = 0; x < under.width; ++x) out.pixels[static_cast<size_t>(y) * out.width + x] = under.At(x, y);
  for (int y = 0; y < over.height; ++y)
    for (int x = 0; x < over.width; ++x) {
      const uint8_t c = over.At(x, y);
      if (c != mask) out.pixels[static_cast<size_t>(y) * out.width + x] = c;
    }
  return out;
}

Picture SolidPicture(int colour) {
  Picture p;
  p.width = p.height = 32;
  // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result): a constant, 32 * 32 = 1024
  p.pixels.assign(32 * 32, static_cast<uint8_t>(colour & 15));
  return p;
}

namespace {

// The single pictures are held by value, so one that was not filled has size 0 x 0. Giving nullptr
// for it lets Resolve treat it like a missing list number.
const Picture* NonEmpty(const Picture& p) { return p.width > 0 && p.height > 0 ? &p : nullptr; }

// The list's own picture for one layer; nullptr for Solid layers and missing pictures.
const Picture* LayerPicture(const PictureLists& lists, const PicLayer& l) {
  switch (l.list) {
    case PicList::L1:
      if (l.set >= lists.list1.size()) return nullptr;
      return PictureLists::Get(lists.list1[l.set], l.number);
    case PicList::L2: return PictureLists::Get(lists.list2, l.number);
    case PicList::L3: return PictureLists::Get(lists.list3, l.number);
    case PicList::L5: return PictureLists::Get(lists.list5, l.number);
    case PicList::L6: return PictureLists::Get(lists.list6, l.number);
    case PicList::Logo: return NonEmpty(lists.logo);
    case PicList::Arrow: return NonEmpty(lists.arrow);
    case PicList::Icon: return NonEmpty(lists.icon);
    case PicList::Image1: return NonEmpty(lists.image1);
    case PicList::L4:     // the scratch list holds nothing between compositions
    case PicList::Solid:  // made, not looked up
    case PicList::None: break;
  }
  return nullptr;
}

// A ref's layers as a sortable key.
using LayerKey = std::tuple<uint8_t, uint8_t, int16_t>;
// Unused layer slots stay zeroed, so two equal refs always give equal keys. The lists' address
// keeps the compositions of two PictureLists apart.
struct MemoKey {
  const PictureLists* lists;
  std::array<LayerKey, PictureRef::kMaxLayers> layers;
  uint8_t count;
  // Spelled out: the browser build's standard library has no three-way comparison of arrays.
  bool operator<(const MemoKey& o) const {
    return std::tie(lists, layers, count) < std::tie(o.lists, o.layers, o.count);
  }
};

struct MemoEntry {
  // The source pictures the composition was made from: a list that has since grown (and so
  // moved its pictures) makes the entry stale and it is made again.
  std::array<const Picture*, PictureRef::kMaxLayers> sources{};
  std::unique_ptr<Picture> picture;
};

struct Memo {
  std::map<MemoKey, MemoEntry> entries;
  uint64_t made = 0;
};

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

}  // namespace

const Picture* Resolve(const PictureLists& lists, const PictureRef& ref) {
  if (ref.count == 0) return nullptr;
  // A lone Solid layer goes on to the memo, because no list holds a picture to point at.
  if (ref.count == 1 && ref.layers[0].list != PicList::Solid) return LayerPicture(lists, ref.layers[0]);

  MemoKey key{&lists, {}, ref.count};
  std::array<const Picture*, PictureRef::kMaxLayers> sources{};
  bool any = false;
  for (int i = 0; i < ref.count; ++i) {
    const PicLayer& l = ref.layers[static_cast<size_t>(i)];
    key.layers[static_cast<size_t>(i)] = {static_cast<uint8_t>(l.list), l.set, l.number};
    sources[static_cast<size_t>(i)] = LayerPicture(lists, l);
    any = any || sources[static_cast<size_t>(i)] != nullptr || l.list == PicList::Solid;
  }
  // Leaving before the memo is touched keeps refs that name nothing from adding empty entries.
  if (!any) return nullptr;

  Memo& memo = TheMemo();
  MemoEntry& entry = memo.entries[key];
  // Source addresses are compared, not pixels. A Solid layer has a null source here, but its
  // colour is already part of the key.
  if (entry.picture && entry.sources == sources) return entry.picture.get();

  Picture result;
  bool first = true;
  for (int i = 0; i < ref.count; ++i) {
    const PicLayer& l = ref.layers[static_cast<size_t>(i)];
    // Declared outside the branch because `layer` may point at it until the end of this pass.
    Picture solid;
    const Picture* layer = sources[static_cast<size_t>(i)];
    if (l.list == PicList::Solid) {
      solid = SolidPicture(l.number);
      layer = &solid;
    }
    if (!layer) continue;
    // The lowest layer that exists is copied as the base, mask pixels included; if the bottom
    // layer is missing, the next one takes its role.
    result = first ? *layer : Overlay(result, *layer, kMaskColour);
    first = false;
  }
  ++memo.made;
  entry.sources = sources;
  if (entry.picture) {
    *entry.picture = std::move(result);  // the same address: pointers handed out stay valid
  } else {
    entry.picture = std::make_unique<Picture>(std::move(result));
  }
  return entry.picture.get();
}

void ForgetComposedPictures() {
  // This destroys the composed pictures, so pointers Resolve returned for them must not be used
  // afterwards. Pointers to the lists' own pictures are unaffected.
  TheMemo().entries.clear();
  TheMemo().made = 0;
}

uint64_t CompositionsMade() { return TheMemo().made; }

// The bottom layer alone decides, whatever lies above it.
bool DrawnMasked(const PictureRef& ref) {
  if (ref.count == 0) return false;
  switch (ref.layers[0].list) {
    case PicList::Arrow:
    case PicList::Image1:
    case PicList::Icon: return true;
    default: return false;
  }
}

}  // namespace velmora
