// Build-time host tool: checks assets/*.txt with the game's own parser and writes a C++ source
// that holds their text, so the game can't start with missing or malformed art.
//
//   velmora_embed_assets OUT.cpp ASSET.txt...
//
// A malformed picture or a picture given twice stops the build with "FILE:LINE: fault".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/asset_text.h"

namespace {

std::string DisplayName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return "assets/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

// One C string literal per text line; quotes, backslashes and bytes outside printable ASCII
// become three-digit octal escapes, which never run into the next character.
void WriteLiteral(std::ostream& out, const std::string& text) {
  out << "    \"";
  size_t column = 0;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out << c;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out << buf;
    }
    if (c == '\n' || ++column >= 4000) {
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
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string name = DisplayName(argv[i]);
    std::string error;
    if (!velmora::ParseAssetText(name, text.str(), catalog, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
    files.emplace_back(name, text.str());
  }

  std::ostringstream out;
  out << "// Generated at build time by tools/embed/embed_assets.cpp from assets/*.txt. Do not edit.\n"
      << "#include \"screen/assets.h\"\n\n#include <iterator>\n\nnamespace velmora {\nnamespace {\n\n";
  for (size_t i = 0; i < files.size(); ++i) {
    out << "// " << files[i].first << "\nconstexpr char kFile" << i << "[] =\n";
    WriteLiteral(out, files[i].second);
    out << ";\n\n";
  }
  out << "constexpr EmbeddedAssetFile kFiles[] = {\n";
  for (size_t i = 0; i < files.size(); ++i) {
    out << "    {\"" << files[i].first << "\", {kFile" << i << ", sizeof kFile" << i << " - 1}},\n";
  }
  if (files.empty()) out << "    {\"\", \"\"},\n";
  out << "};\n\n}  // namespace\n\nstd::span<const EmbeddedAssetFile> EmbeddedAssetFiles() {\n"
      << "  return {kFiles, " << (files.empty() ? "0" : "std::size(kFiles)") << "};\n}\n\n"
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
