// Build-time host tool: reads assets/*.txt with the game's own parser and writes a C++ source
// that holds the pictures already decoded (their sizes and colour numbers, one byte a pixel),
// so the game neither can start with missing or malformed art nor decodes text at start-up.
//
//   velmora_embed_assets OUT.cpp ASSET.txt...
//
// A malformed picture or a picture given twice stops the build with "FILE:LINE: fault".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/asset_text.h"

namespace {

std::string DisplayName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return "assets/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

// A C string literal of any bytes: printable ASCII as itself, the rest (and quotes,
// backslashes, question marks) as octal escapes, as short as the next character allows (an
// escape takes up to three octal digits, so before a digit 0..7 it is written with three); a
// new literal every `wrap` characters keeps the lines short.
void WriteLiteral(std::ostream& out, std::string_view bytes, size_t wrap) {
  out << "\"";
  size_t column = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out << c;
      ++column;
    } else {
      const bool digit_next = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '7';
      char buf[8];
      const int n = std::snprintf(buf, sizeof buf, digit_next ? "\\%03o" : "\\%o", c);
      out << buf;
      column += static_cast<size_t>(n);
    }
    if (column >= wrap) {
      out << "\"\n    \"";
      column = 0;
    }
  }
  out << "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velmora_embed_assets OUT.cpp ASSET.txt...\n";
    return 2;
  }
  velmora::AssetCatalog catalog;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!velmora::ParseAssetText(DisplayName(argv[i]), text.str(), catalog, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }

  // Each picture's colour numbers as one array (a picture is at most 64 KB, what a string
  // literal may portably hold), and a table of the pictures in the catalog's order (list,
  // then number) pointing at them.
  std::ostringstream out;
  out << "// Generated at build time by tools/embed/embed_assets.cpp from assets/*.txt. Do not edit.\n"
      << "#include \"screen/assets.h\"\n\nnamespace velmora {\nnamespace {\n\n"
      << "// The colour numbers of each picture, row-major, one byte a pixel.\n";
  size_t index = 0;
  for (const auto& [key, entry] : catalog.entries) {
    const std::vector<uint8_t>& p = entry.picture.pixels;
    out << "constexpr unsigned char kPixels" << index++ << "[] =\n    ";
    WriteLiteral(out, std::string_view(reinterpret_cast<const char*>(p.data()), p.size()), 120);
    out << ";\n";
  }
  out << "\nconstexpr EmbeddedPicture kPictures[] = {\n";
  index = 0;
  for (const auto& [key, entry] : catalog.entries) {
    out << "    {";
    WriteLiteral(out, entry.list, 1000);
    out << ", " << entry.number << ", " << entry.picture.width << ", " << entry.picture.height << ", kPixels"
        << index++ << ", ";
    WriteLiteral(out, entry.description, 1000);
    out << ", ";
    WriteLiteral(out, entry.file, 1000);
    out << ", " << entry.line << "},\n";
  }
  if (catalog.entries.empty()) out << "    {},\n";
  out << "};\n\n}  // namespace\n\nstd::span<const EmbeddedPicture> EmbeddedPictures() {\n"
      << "  return {kPictures, " << catalog.entries.size() << "};\n}\n\n"
      << "}  // namespace velmora\n";

  // Only replace the output when it changes, so an unchanged asset set rebuilds nothing.
  const std::string generated = out.str();
  {
    std::ifstream old(argv[1], std::ios::binary);
    std::ostringstream current;
    if (old) current << old.rdbuf();
    if (old && current.str() == generated) return 0;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << generated;
  if (!file) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
