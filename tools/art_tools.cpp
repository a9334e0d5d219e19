// velmora-tool commands over the embedded pictures: contact sheets for review, the import of a
// 16-colour PNG into the asset text, and the "art" check of validate.
#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "registry.h"
#include "screen/assets.h"
#include "screen/palette.h"
#include "screen/png.h"

namespace velmora::tool {
namespace {

// Each picture pixel becomes a 2x2 block, so a 32x32 picture covers 64x64 pixels of the sheet.
constexpr int kZoom = 2;
constexpr int kPad = 8;
// The label starts 2 pixels below the top of its cell and is 10 high, so it ends at 12 and leaves
// 4 clear before the picture.
constexpr int kLabelHeight = 16;
constexpr Rgb kBackground{40, 40, 40};
constexpr Rgb kInk{255, 255, 255};
constexpr Rgb kMissing{255, 0, 0};

// A 3x5 pixel font: digits, capitals, '.', '?' and space, drawn at 2x.
const char* Glyph(char c) {
  // Each string holds five rows of three pixels, top row first: 'L' is "100" four times, then
  // "111". The array size must equal the number of entries, since a spare slot would hold a null
  // string.
  static const std::array<std::pair<char, const char*>, 40> kGlyphs = {{
      {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"}, {'3', "111001111001111"},
      {'4', "101101111001001"}, {'5', "111100111001111"}, {'6', "111100111101111"}, {'7', "111001010010010"},
      {'8', "111101111101111"}, {'9', "111101111001111"}, {'A', "010101111101101"}, {'B', "110101110101110"},
      {'C', "011100100100011"}, {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
      {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"}, {'J', "001001001101010"},
      {'K', "101101110101101"}, {'L', "100100100100111"}, {'M', "101111111101101"}, {'N', "110101101101101"},
      {'O', "010101101101010"}, {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
      {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"}, {'V', "101101101101010"},
      {'W', "101101111111101"}, {'X', "101101010101101"}, {'Y', "101101010010010"}, {'Z', "111001010100111"},
      {'.', "000000000000010"}, {'?', "111001010000010"}, {' ', "000000000000000"}, {'-', "000000111000000"},
  }};
  for (const auto& [ch, bits] : kGlyphs) {
    if (ch == c) return bits;
  }
  // An unknown character shows as a solid block, and DrawText can index the result without a null
  // test.
  return "111111111111111";
}

// An RGBA image, row by row, four bytes a pixel. All drawing ends in Set, which drops pixels
// outside the image, so shapes may overlap the edges.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), rgba_(static_cast<size_t>(w) * h * 4) {
    Fill(0, 0, w, h, kBackground);
  }
  void Set(int x, int y, Rgb c) {
    // Both axes need the test: x equal to the width would otherwise land on the first pixel of the
    // next row.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // In a canvas 100 wide, (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
  }
  void Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
  // Nothing is treated as transparent here: pixels of the mask colour are painted too, so the
  // sheet shows them.
  void DrawPicture(int x, int y, const Picture& p) {
    for (int j = 0; j < p.height; ++j)
      for (int i = 0; i < p.width; ++i)
        Fill(x + i * kZoom, y + j * kZoom, kZoom, kZoom, kPalette[p.At(i, j) & 15]);
  }
  // A missing picture: a red frame with a cross.
  void DrawMissing(int x, int y, int w, int h) {
    for (int i = 0; i < w; ++i) Set(x + i, y, kMissing), Set(x + i, y + h - 1, kMissing);
    for (int j = 0; j < h; ++j) Set(x, y + j, kMissing), Set(x + w - 1, y + j, kMissing);
    // Both diagonals start at the top corners and run for the shorter side, so in a frame that is
    // not square they stop before the far edge.
    for (int i = 0; i < std::min(w, h); ++i) Set(x + i, y + i, kMissing), Set(x + w - 1 - i, y + i, kMissing);
  }
  void DrawText(int x, int y, const std::string& text) {
    for (char c : text) {
      // The font has capitals only. The cast to unsigned char comes first because toupper is
      // undefined for negative values.
      const char* bits = Glyph(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
          if (bits[j * 3 + i] == '1') Fill(x + i * 2, y + j * 2, 2, 2, kInk);
      // Six pixels of glyph and two of gap. RenderSheet reserves the same 8 pixels a character, so
      // the two must change together.
      x += 8;
    }
  }
  bool Save(const std::string& path, std::string* error) const {
    return WritePng(path, w_, h_, rgba_, error);
  }

 private:
  int w_, h_;
  std::vector<uint8_t> rgba_;
};

// Null means the list has no required entry, and callers must test for it. The pointer refers to
// the element itself, not to a copy.
const RequiredList* FindRequired(const std::string& list) {
  for (const RequiredList& r : RequiredLists()) {
    if (r.list == list) return &r;
  }
  return nullptr;
}

// One sheet row or grid item: a picture of a list (present or not), labelled.
struct Item {
  std::string list;
  int number = 0;
  std::string label;
  int width = 32, height = 32;
};

// Joins the numbers that exist with those that are required. With 1, 3 and 5 embedded and a count
// of 4 the result is 1 to 5, where 2 and 4 are later drawn as missing.
std::vector<Item> ListItems(const std::string& list) {
  const RequiredList* req = FindRequired(list);
  std::vector<int> numbers = AssetNumbers(list);
  if (req) {
    for (int n = 1; n <= req->count; ++n) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  // unique drops only neighbouring duplicates, so the sort must come first.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::vector<Item> items;
  for (int n : numbers) {
    Item it{list, n, std::to_string(n), req ? req->width : 32, req ? req->height : 32};
    // The real size wins over the required one, so a picture of the wrong size still gets enough
    // room.
    if (const Picture* p = FindAsset(list, n)) it.width = p->width, it.height = p->height;
    items.push_back(it);
  }
  return items;
}

// Lays items out in rows (each inner vector one row, with an optional row caption at its left).
bool RenderSheet(const std::vector<std::pair<std::string, std::vector<Item>>>& rows, const std::string& out,
                 std::string* error) {
  int caption_w = 0;
  for (const auto& [caption, items] : rows)
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): a caption of a few characters
    caption_w = std::max<int>(caption_w, caption.empty() ? 0 : 8 * caption.size() + kPad);
  int sheet_w = 0, sheet_h = kPad;
  for (const auto& [caption, items] : rows) {
    int x = kPad + caption_w, row_h = 0;
    for (const Item& it : items) {
      // NOLINTNEXTLINE(bugprone-narrowing-conversions): a label of a few characters
      int cell_w = std::max<int>(it.width * kZoom, 8 * it.label.size());
      x += cell_w + kPad;
      row_h = std::max(row_h, it.height * kZoom + kLabelHeight);
    }
    sheet_w = std::max(sheet_w, x);
    sheet_h += row_h + kPad;
  }
  // The minimum gives a list without items a valid image of 64x32.
  Canvas canvas(std::max(sheet_w, 64), std::max(sheet_h, 32));
  int y = kPad;
  for (const auto& [caption, items] : rows) {
    int x = kPad, row_h = 0;
    if (!caption.empty()) canvas.DrawText(x, y + 4, caption);
    x += caption_w;
    for (const Item& it : items) {
      // NOLINTNEXTLINE(bugprone-narrowing-conversions): a label of a few characters
      int cell_w = std::max<int>(it.width * kZoom, 8 * it.label.size());
      canvas.DrawText(x, y + 2, it.label);
      if (const Picture* p = FindAsset(it.list, it.number)) {
        canvas.DrawPicture(x, y + kLabelHeight, *p);
      } else {
        canvas.DrawMissing(x, y + kLabelHeight, it.width * kZoom, it.height * kZoom);
      }
      x += cell_w + kPad;
      row_h = std::max(row_h, it.height * kZoom + kLabelHeight);
    }
    y += row_h + kPad;
  }
  return canvas.Save(out, error);
}

// Returns 2 for wrong arguments or an unknown list, 1 when the sheet can't be written and 0 on
// success.
int Sheet(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::cerr << "usage: velmora-tool sheet LIST OUT.png   (LIST: L1, L1.1..L1.18, L2, L3, L5, L6, misc)\n";
    return 2;
  }
  const std::string& list = args[0];
  std::vector<std::pair<std::string, std::vector<Item>>> rows;
  // Cuts the items into rows without captions: 28 items at 10 a row give 10, 10 and 8. per_row
  // must not be zero, or the loop would not advance.
  auto grid = [&](std::vector<Item> items, size_t per_row) {
    for (size_t i = 0; i < items.size(); i += per_row) {
      // NOLINTBEGIN(bugprone-narrowing-conversions): offsets inside the vector, at most items.size()
      rows.emplace_back(
          "", std::vector<Item>(items.begin() + i, items.begin() + std::min(items.size(), i + per_row)));
      // NOLINTEND(bugprone-narrowing-conversions)
    }
  };
  if (list == "L1") {
    for (int set = 1; set <= 18; ++set) {
      std::string name = "L1." + std::to_string(set);
      rows.emplace_back(name, ListItems(name));
    }
  } else if (list == "misc") {
    std::vector<Item> items;
    for (const char* name : {"logo", "arrow", "icon", "image1"}) {
      for (Item it : ListItems(name)) {
        // These lists share one row, where a bare number would not tell them apart.
        it.label = name;
        items.push_back(it);
      }
    }
    rows.emplace_back("", items);
  } else if (FindRequired(list)) {
    const RequiredList* req = FindRequired(list);
    // The steps keep sheets of similar width: ten 32-pixel pictures take 10 * 72 = 720, six of 64
    // take 6 * 136 = 816 and two of 192 take 2 * 392 = 784, plus the left margin.
    grid(ListItems(list), req->width >= 192 ? 2 : req->width >= 64 ? 6 : 10);
  } else {
    std::cerr << "velmora-tool sheet: unknown list '" << list << "'\n";
    return 2;
  }
  std::string error;
  if (!RenderSheet(rows, args[1], &error)) {
    std::cerr << "velmora-tool sheet: " << error << "\n";
    return 1;
  }
  return 0;
}

// Standard output gets the asset text only after every pixel has passed, so redirected output
// holds no partial picture.
int Import(const std::vector<std::string>& args) {
  if (args.size() < 3) {
    std::cerr << "usage: velmora-tool import IN.png LIST NUMBER [DESCRIPTION]\n";
    return 2;
  }
  const std::string& list = args[1];
  if (!IsAssetListName(list)) {
    std::cerr << "velmora-tool import: unknown list '" << list << "'\n";
    return 2;
  }
  int number = 0;
  try {
    size_t used = 0;
    number = std::stoi(args[2], &used);
    // stoi stops at the first character it can't use, so "12x" would pass as 12 without the length
    // test. This throw shares the handler with stoi's own errors.
    if (used != args[2].size() || number < 1) throw std::invalid_argument("number");
  } catch (const std::exception&) {
    std::cerr << "velmora-tool import: picture number must be a whole number from 1, not '" << args[2]
              << "'\n";
    return 2;
  }
  std::string description;
  for (size_t i = 3; i < args.size(); ++i) description += (i > 3 ? " " : "") + args[i];

  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  if (!ReadPng(args[0], w, h, rgba, &error)) {
    std::cerr << "velmora-tool import: " << error << "\n";
    return 1;
  }
  // Every L1 set is measured against the entry of L1.1. A list without a required entry accepts
  // any size.
  const std::string group = list.rfind("L1.", 0) == 0 ? std::string("L1.1") : list;
  if (const RequiredList* req = FindRequired(group); req && (req->width != w || req->height != h)) {
    std::cerr << "velmora-tool import: " << args[0] << " is " << w << "x" << h << ", but " << list
              << " pictures are " << req->width << "x" << req->height << "\n";
    return 1;
  }
  Picture picture{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // A pixel that is not fully opaque gets -1, so it fails in the same way as a colour outside
      // the palette.
      int index = p[3] == 255 ? PaletteIndex(p[0], p[1], p[2]) : -1;
      if (index < 0) {
        std::cerr << "velmora-tool import: " << args[0] << ": pixel (" << x << ", " << y << ") is ("
                  << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ", alpha " << int(p[3])
                  << "), not an opaque colour of the 16-colour palette"
                  << (p[3] != 255 ? " (draw transparent parts in dark blue 0,0,128)" : "") << "\n";
        return 1;
      }
      picture.pixels[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(index);
    }
  }
  std::cout << FormatAssetPicture(list, number, description, picture);
  return 0;
}

// Returns the number of faults, after printing a summary and one line for each fault.
int ArtCheck(std::ostream& out) {
  AssetCheckReport report = CheckRequiredAssets(EmbeddedAssets());
  int l1_sets = 0, l1_pictures = 0;
  for (const auto& [list, count] : report.counts) {
    if (list.rfind("L1.", 0) == 0) {
      l1_pictures += count;
      // Adds one only for a set that has pictures: counts of 9, 0 and 8 give 17 pictures in 2
      // sets.
      l1_sets += count > 0;
    }
  }
  out << "   " << report.pictures << " pictures embedded; L1: " << l1_pictures << " pictures in " << l1_sets
      << " sets";
  for (const auto& [list, count] : report.counts) {
    if (list.rfind("L1.", 0) != 0) out << "; " << list << ": " << count;
  }
  out << "\n";
  for (const std::string& f : report.faults) out << "   " << f << "\n";
  return static_cast<int>(report.faults.size());
}

// The functions are local to this source, so these registrations are what makes them reachable by
// name.
VELMORA_TOOL_COMMAND(
    "sheet",
    "sheet LIST OUT.png  render a picture list as a numbered contact sheet (L1, L1.N, L2, L3, L5, L6, misc)",
    Sheet);
VELMORA_TOOL_COMMAND("import", "import IN.png LIST NUMBER [DESCRIPTION]  print a 16-colour PNG as asset text",
                     Import);
VELMORA_VALIDATE_CHECK("art", ArtCheck);

}  // namespace
}  // namespace velmora::tool
