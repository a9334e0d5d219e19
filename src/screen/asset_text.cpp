/*
 * Turns the text form of pictures into catalog entries and writes a picture back in that form.
 * Parsing is one forward pass: a line reader hands out lines, a header line is split into words
 * and checked, and exactly as many pixel rows as the header announces are then consumed before the
 * next header is looked for. The first error stops the parse with a message giving file and line,
 * and pictures stored before it stay in the catalog. The writer emits the same header and
 * lowercase hex rows that the parser accepts.
 */
#include "screen/asset_text.h"

#include <charconv>

namespace velmora {
namespace {

constexpr int kMaxSide = 4096;

// Digits only, so a sign or a space is refused. The limit of six characters keeps the value at
// 999999 or less, which cannot overflow an int.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Capital letters give -1 like any other foreign character: a colour has one spelling, the one
// FormatAssetPicture writes.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Splits off the next space-separated word of s (s keeps the rest, leading spaces dropped).
std::string_view NextWord(std::string_view& s) {
  // Only the space separates words; a tab stays part of its word. An empty result means that no
  // word was left, which the header check relies on.
  size_t start = s.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    s = {};
    return {};
  }
  s.remove_prefix(start);
  size_t end = s.find(' ');
  std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  size_t rest = s.find_first_not_of(' ');
  s = rest == std::string_view::npos ? std::string_view{} : s.substr(rest);
  return word;
}

// The lines are views into the text, so the text must outlive them.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // Next line without its end ("\n" or "\r\n"); false at the end of the text.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // May land one past the end, hence the >= test above. A final newline therefore yields no
    // extra empty line.
    pos_ = end + 1;
    // Counts from 1 and only for a line handed out, so after a failed Next the number is still
    // that of the last line.
    ++number_;
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

}  // namespace

bool IsAssetListName(std::string_view list) {
  if (list == "L2" || list == "L3" || list == "L5" || list == "L6" || list == "logo" || list == "arrow" ||
      list == "icon" || list == "image1") {
    return true;
  }
  if (list.substr(0, 3) != "L1.") return false;
  int set = 0;
  // The leading zero is refused so that a list has one name: "L1.3" passes, "L1.03" does not,
  // though both parse as 3. ParseInt comes first because it rejects an empty number, before
  // list[3] is read.
  return ParseInt(list.substr(3), set) && set >= 1 && set <= 18 && list[3] != '0';
}

bool ParseAssetText(std::string_view file, std::string_view text, AssetCatalog& catalog, std::string* error) {
  LineReader reader(text);
  std::string_view line;
  auto fail = [&](int line_no, const std::string& what) {
    if (error) *error = std::string(file) + ":" + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (reader.Next(line)) {
    // Skipped only between pictures; inside one, such a line is taken as a pixel row.
    if (line.empty() || line[0] == '#') continue;
    const int header_line = reader.number();
    std::string_view rest = line;
    if (NextWord(rest) != "@picture") {
      return fail(header_line, "expected a '@picture' header, a comment or a blank line");
    }
    std::string_view list = NextWord(rest);
    std::string_view number_text = NextWord(rest);
    std::string_view size_text = NextWord(rest);
    if (list.empty() || number_text.empty() || size_text.empty()) {
      return fail(header_line, "header must read '@picture LIST NUMBER WxH DESCRIPTION'");
    }
    if (!IsAssetListName(list)) {
      return fail(header_line, "unknown list '" + std::string(list) + "'");
    }
    AssetEntry entry;
    entry.list = std::string(list);
    if (!ParseInt(number_text, entry.number) || entry.number < 1) {
      return fail(header_line,
                  "picture number must be a whole number from 1, not '" + std::string(number_text) + "'");
    }
    size_t x = size_text.find('x');
    int w = 0, h = 0;
    // Splits at the first x, so "16x8x2" fails on "8x2".
    if (x == std::string_view::npos || !ParseInt(size_text.substr(0, x), w) ||
        !ParseInt(size_text.substr(x + 1), h) || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
      return fail(header_line, "size must read WxH (1..4096), not '" + std::string(size_text) + "'");
    }
    entry.description = std::string(rest);
    entry.file = std::string(file);
    entry.line = header_line;
    auto key = std::make_pair(entry.list, entry.number);
    // Covers whatever the catalog already holds, from earlier calls too. Without this test emplace
    // would silently keep the first picture.
    if (auto found = catalog.entries.find(key); found != catalog.entries.end()) {
      return fail(header_line, "duplicate picture " + entry.list + " " + std::to_string(entry.number) +
                                   " (first at " + found->second.file + ":" +
                                   std::to_string(found->second.line) + ")");
    }
    entry.picture.width = w;
    entry.picture.height = h;
    entry.picture.pixels.resize(static_cast<size_t>(w) * h);
    // The height alone ends a picture: a surplus row is read as a header and refused there.
    for (int row = 0; row < h; ++row) {
      if (!reader.Next(line)) {
        return fail(reader.number(), "text ends after " + std::to_string(row) + " of " + std::to_string(h) +
                                         " rows of " + entry.list + " " + std::to_string(entry.number));
      }
      if (line.size() != static_cast<size_t>(w)) {
        return fail(reader.number(), "row " + std::to_string(row) + " has " + std::to_string(line.size()) +
                                         " digits, expected " + std::to_string(w));
      }
      for (int col = 0; col < w; ++col) {
        int v = HexValue(line[col]);
        if (v < 0) {
          return fail(reader.number(), "column " + std::to_string(col) + ": '" + std::string(1, line[col]) +
                                           "' is not a colour digit 0-9 a-f");
        }
        // Rows lie one after another from the top: in a picture 3 wide, row 1, column 2 is pixel
        // 5.
        entry.picture.pixels[static_cast<size_t>(row) * w + col] = static_cast<uint8_t>(v);
      }
    }
    catalog.entries.emplace(std::move(key), std::move(entry));
  }
  return true;
}

std::string FormatAssetPicture(std::string_view list, int number, std::string_view description,
                               const Picture& picture) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Appended piece by piece: a chain of operator+ on temporaries makes GCC 12 at -O3 warn of
  // overlapping copies that cannot happen (-Wrestrict).
  std::string out = "@picture ";
  out.append(list).append(" ").append(std::to_string(number)).append(" ");
  out.append(std::to_string(picture.width)).append("x").append(std::to_string(picture.height));
  if (!description.empty()) out.append(" ").append(description);
  out += '\n';
  for (int y = 0; y < picture.height; ++y) {
    // The mask keeps the index within the sixteen digits: a value of 18 is written as 2.
    for (int x = 0; x < picture.width; ++x) out += kDigits[picture.At(x, y) & 15];
    out += '\n';
  }
  return out;
}

}  // namespace velmora
