// The picture text parser, the embedded pictures the game needs, and PNG files.
#include "screen/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "screen/asset_text.h"
#include "screen/palette.h"
#include "screen/png.h"

namespace velmora {
namespace {

// Each of the h rows ends in its own newline, so the result can follow a header line directly and
// another header can follow it. Rows(2, 3, '9') gives "99\n99\n99\n".
std::string Rows(int w, int h, char digit) {
  std::string s;
  for (int y = 0; y < h; ++y) s += std::string(w, digit) + "\n";
  return s;
}

// Rows here end in both "\r\n" and "\n", and both must count as full rows. The "\r" of "012\r\n"
// may not be taken for a fourth digit, or the 3x2 header would no longer fit.
TEST(AssetText, ParsesPicturesCommentsAndCrLf) {
  const std::string text =
      "# ground\n\n@picture L2 9 3x2 plain grass\n012\r\n9af\n\n"
      "@picture L1.18 9 2x1\nff\n";
  AssetCatalog catalog;
  std::string error;
  ASSERT_TRUE(ParseAssetText("assets/t.txt", text, catalog, &error)) << error;
  const Picture* grass = FindAsset(catalog, "L2", 9);
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->width, 3);
  EXPECT_EQ(grass->height, 2);
  EXPECT_EQ(grass->At(1, 0), 1);
  // Column 2 of row 1 is the 'f' of "9af", a hexadecimal digit, hence 15. At takes the column
  // first and counts both from 0.
  EXPECT_EQ(grass->At(2, 1), 15);
  EXPECT_EQ(catalog.entries.at({"L2", 9}).description, "plain grass");
  EXPECT_EQ(catalog.entries.at({"L2", 9}).line, 3);
  EXPECT_EQ(AssetNumbers(catalog, "L1.18"), std::vector<int>{9});
  // A list name must match whole. "L1.1" is a prefix of the stored "L1.18" and still finds
  // nothing.
  EXPECT_TRUE(AssetNumbers(catalog, "L1.1").empty());
}

// The pixels include 12 to 15, so the formatter has to write letter digits in the lower case that
// the parser accepts. The description must survive as well, since it travels in the header line.
TEST(AssetText, FormatParsesBackToTheSamePicture) {
  Picture p{4, 2, {0, 1, 2, 3, 12, 13, 14, 15}};
  AssetCatalog catalog;
  std::string error;
  ASSERT_TRUE(ParseAssetText("x", FormatAssetPicture("L3", 77, "a table", p), catalog, &error)) << error;
  EXPECT_EQ(FindAsset(catalog, "L3", 77)->pixels, p.pixels);
  EXPECT_EQ(catalog.entries.at({"L3", 77}).description, "a table");
}

TEST(AssetText, RejectsMalformedTextNamingFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // start of the message
  };
  const std::vector<Case> cases = {
      {"stray text", "grass\n", "f.txt:1: expected a '@picture'"},
      {"missing size", "@picture L2 9\n", "f.txt:1: header must read"},
      {"unknown list", "@picture L4 1 1x1\n0\n", "f.txt:1: unknown list 'L4'"},
      {"sprite set 0", "@picture L1.0 1 1x1\n0\n", "f.txt:1: unknown list"},
      {"sprite set 19", "@picture L1.19 1 1x1\n0\n", "f.txt:1: unknown list"},
      {"number 0", "@picture L2 0 1x1\n0\n", "f.txt:1: picture number"},
      {"negative number", "@picture L2 -3 1x1\n0\n", "f.txt:1: picture number"},
      {"bad size", "@picture L2 1 32by32\n", "f.txt:1: size must read"},
      {"zero size", "@picture L2 1 0x4\n", "f.txt:1: size must read"},
      {"short row", "# c\n@picture L2 1 3x2\n000\n00\n", "f.txt:4: row 1 has 2 digits, expected 3"},
      {"long row", "@picture L2 1 2x1\n000\n", "f.txt:2: row 0 has 3 digits"},
      {"upper-case digit", "@picture L2 1 2x1\n0A\n", "f.txt:2: column 1: 'A'"},
      {"not a digit", "@picture L2 1 2x1\ng0\n", "f.txt:2: column 0: 'g'"},
      {"blank line inside", "@picture L2 1 1x2\n0\n\n", "f.txt:3: row 1 has 0 digits"},
      {"too few rows", "@picture L2 1 1x3\n0\n0\n", "f.txt:3: text ends after 2 of 3 rows"},
      {"duplicate", "@picture L3 5 1x1\n0\n@picture L3 5 1x1\n0\n",
       "f.txt:3: duplicate picture L3 5 (first at f.txt:1)"},
  };
  for (const Case& c : cases) {
    // A fresh catalog for each case keeps a picture accepted earlier from turning a later case
    // into a duplicate, as many of them reuse L2 1.
    AssetCatalog catalog;
    std::string error;
    EXPECT_FALSE(ParseAssetText("f.txt", c.text, catalog, &error)) << c.what;
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test: the
    // message may say more after the expected words.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": got \"" << error << "\"";
  }
}

TEST(AssetText, DuplicateAcrossFilesIsRefused) {
  AssetCatalog catalog;
  std::string error;
  ASSERT_TRUE(ParseAssetText("a.txt", "@picture icon 1 1x1\nf\n", catalog, &error));
  EXPECT_FALSE(ParseAssetText("b.txt", "\n@picture icon 1 1x1\nf\n", catalog, &error));
  EXPECT_EQ(error, "b.txt:2: duplicate picture icon 1 (first at a.txt:1)");
}

TEST(RequiredAssets, ReportsMissingWrongSizeExtraAndNonBlankImage1) {
  AssetCatalog catalog;
  std::string error;
  // One text carries several faults at once: a wrong size (L2 2), numbers past the end of their
  // lists (L2 29 and L1.8 8) and an image1 in which a single pixel is not colour 1. That pixel is
  // the last of row 0, made by 31 ones and a zero, with 31 full rows below it.
  std::string text = "@picture L2 1 32x32\n" + Rows(32, 32, '9') + "@picture L2 2 16x16\n" +
                     Rows(16, 16, '9') + "@picture L2 29 32x32\n" + Rows(32, 32, '9') +
                     "@picture L1.8 8 32x32\n" + Rows(32, 32, '1') + "@picture image1 1 32x32\n" +
                     std::string(31, '1') + "0\n" + Rows(32, 31, '1');
  ASSERT_TRUE(ParseAssetText("t", text, catalog, &error)) << error;
  AssetCheckReport report = CheckRequiredAssets(catalog);
  // The catalog lacks nearly every required picture, so the report also holds many faults not
  // listed here. The test looks for exact messages instead of comparing the whole list.
  auto has = [&](const std::string& fault) {
    return std::find(report.faults.begin(), report.faults.end(), fault) != report.faults.end();
  };
  EXPECT_TRUE(has("L2 2: 16x16, must be 32x32"));
  EXPECT_TRUE(has("L2 3: missing"));
  EXPECT_TRUE(has("L2 29: not a picture of L2 (it holds 1..28)"));
  EXPECT_TRUE(has("L1.8 8: not a picture of L1.8 (it holds 1..7)"));
  EXPECT_TRUE(has("L1.5 9: missing"));
  // The sprite sets do not share one range: number 9 is required of L1.5 but not of L1.4, so its
  // absence from L1.4 is no fault.
  EXPECT_FALSE(has("L1.4 9: missing"));
  EXPECT_TRUE(has("image1 1: must be entirely dark blue (colour 1)"));
  EXPECT_FALSE(has("L2 1: missing"));
  // The count covers the five pictures in the catalog, including those reported as faulty.
  EXPECT_EQ(report.pictures, 5);
}

// The build embeds assets/*.txt; every picture the game asks for must be there at its size.
TEST(RequiredAssets, EmbeddedPicturesAreComplete) {
  AssetCheckReport report = CheckRequiredAssets(EmbeddedAssets());
  // Each fault becomes a failure of its own, so one run names every picture that is missing or has
  // the wrong size.
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
  ASSERT_NE(FindAsset("arrow", 1), nullptr);
  EXPECT_EQ(FindAsset("L2", 99), nullptr);
}

// The build decodes assets/*.txt into the binary: what it holds is exactly what the parser
// reads from the files today (every picture, its pixels, description, file and line, in the
// catalog's order), and the binary search finds each picture and nothing else.
TEST(RequiredAssets, EmbeddedPicturesAreTheDecodedAssetText) {
  // The files are parsed into one catalog, so a picture defined in two of them stops the test at
  // the second file.
  AssetCatalog parsed;
  std::vector<std::filesystem::path> files;
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  // Directory iteration has no guaranteed order. Sorting makes the parse order, and with it the
  // file named first in a duplicate message, the same on every machine.
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The name passed here is stored with each entry and later compared with the embedded one, so
    // it must have the form "assets/name.txt" and not the full path.
    ASSERT_TRUE(ParseAssetText("assets/" + f.filename().string(), text, parsed, &error)) << error;
  }
  const std::span<const EmbeddedPicture> embedded = EmbeddedPictures();
  // The loop below walks the two collections in step by index. Equal sizes are asserted first,
  // because a shorter embedded table would be read past its end.
  ASSERT_EQ(embedded.size(), parsed.entries.size());
  size_t i = 0;
  for (const auto& [key, entry] : parsed.entries) {
    const EmbeddedPicture& e = embedded[i++];
    ASSERT_EQ(e.list, entry.list);
    ASSERT_EQ(e.number, entry.number) << entry.list;
    EXPECT_EQ(e.description, entry.description) << entry.list << " " << entry.number;
    EXPECT_EQ(e.file, entry.file) << entry.list << " " << entry.number;
    EXPECT_EQ(e.line, entry.line) << entry.list << " " << entry.number;
    EXPECT_EQ(e.ToPicture().pixels, entry.picture.pixels) << entry.list << " " << entry.number;
    // Comparing addresses shows that the search lands on this very element of the table, not on
    // another with equal contents.
    EXPECT_EQ(FindEmbeddedPicture(entry.list, entry.number), &e) << entry.list << " " << entry.number;
    const AssetEntry& made = EmbeddedAssets().entries.at(key);
    EXPECT_EQ(made.picture.width, entry.picture.width);
    EXPECT_EQ(made.picture.height, entry.picture.height);
    EXPECT_EQ(made.picture.pixels, entry.picture.pixels);
    EXPECT_EQ(made.description, entry.description);
    EXPECT_EQ(made.file, entry.file);
    EXPECT_EQ(made.line, entry.line);
  }
  EXPECT_EQ(EmbeddedAssets().entries.size(), parsed.entries.size());
  // The misses probe the edges of the search: 0 and 29 lie just outside the 1..28 of L2, "L1" is a
  // prefix of real list names, and "zz" sorts after them.
  for (const auto& [list, number] : std::vector<std::pair<std::string, int>>{
           {"L2", 0}, {"L2", 29}, {"L1", 1}, {"L1.1", 99}, {"", 1}, {"zz", 1}, {"L3", -1}})
    EXPECT_EQ(FindEmbeddedPicture(list, number), nullptr) << list << " " << number;
}

// Each of the 16 columns takes one palette colour. Rows 0 and 1 are opaque and row 2 is fully
// transparent, so both alpha values make the trip.
TEST(Png, RoundTripKeepsEveryPaletteColourAndAlpha) {
  const int w = 16, h = 3;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb& c = kPalette[x];
      rgba.insert(rgba.end(), {c.r, c.g, c.b, static_cast<uint8_t>(y == 2 ? 0 : 255)});
    }
  }
  // A directory of this run's own: test runs side by side never share the file.
  std::string dir = (std::filesystem::temp_directory_path() / "velmora_png_XXXXXX").string();
  // mkdtemp writes the generated name over the X characters in place, so it needs the writable
  // buffer, and dir holds the real directory from here on.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/round_trip.png";
  std::string error;
  ASSERT_TRUE(WritePng(path, w, h, rgba, &error)) << error;
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadPng(path, rw, rh, back, &error)) << error;
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  // Fully transparent pixels may lose their colour; compare opaque rows exactly.
  // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result): w is a few pixels
  EXPECT_TRUE(std::equal(rgba.begin(), rgba.begin() + w * 2 * 4, back.begin()));
  // With four bytes to a pixel, (2 * 16) * 4 + 3 = 131 is the alpha byte of the first pixel in row
  // 2.
  EXPECT_EQ(back[(2 * w) * 4 + 3], 0);
  std::filesystem::remove_all(dir);
}

TEST(Png, ErrorsAreReported) {
  std::string error;
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 1, 1, {0, 0, 0, 255}, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  // A 2x2 picture needs 2 * 2 * 4 = 16 bytes and is given 4. The size must be refused before
  // pixels are read from the buffer.
  EXPECT_FALSE(WritePng("/tmp/x.png", 2, 2, {0, 0, 0, 255}, &error));  // buffer too small
  EXPECT_FALSE(error.empty());
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The text left by the previous failure is cleared, so a non-empty error afterwards must come
  // from this call.
  error.clear();
  EXPECT_FALSE(ReadPng("/nonexistent-dir/x.png", w, h, rgba, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace velmora
