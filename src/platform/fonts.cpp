#include "platform/fonts.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace velmora::platform {

namespace {

#ifndef __EMSCRIPTEN__
struct Face {
  const char* name;                   // what the layout asks for
  std::vector<std::string> families;  // accepted families, best first
};

const Face& FaceOf(FontFace face) {
  static const Face kArial{"Arial", {"Arial", "Liberation Sans", "Arimo"}};
  static const Face kTimes{"Times New Roman", {"Times New Roman", "Liberation Serif", "Tinos"}};
  return face == FontFace::Arial ? kArial : kTimes;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The font directories and caches of the usual configuration, without the rest of it (the
// dozens of rule files that FcInit reads, none of which the game's exact lookups need: the
// families it accepts are listed above). Built once; nullptr when it cannot be.
constexpr char kFontDirectories[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

FcConfig* DirectoriesOnly() {
  static FcConfig* const config = [] {
    FcConfig* c = FcConfigCreate();
    if (c && FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kFontDirectories), FcFalse) &&
        FcConfigBuildFonts(c))
      return c;
    if (c) FcConfigDestroy(c);
    return static_cast<FcConfig*>(nullptr);
  }();
  return config;
}

// The file of the best of `families` at the weight asked for, when `config` really has that
// family: one pattern naming them all, best first (fontconfig weighs the family before the
// weight, so the first family present wins).
std::string Match(FcConfig* config, const std::vector<std::string>& families, bool bold, bool* is_bold) {
  FcPattern* pattern = FcPatternCreate();
  for (const std::string& family : families)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string file;
  FcChar8* got_family = nullptr;
  FcChar8* got_file = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetString(match, FC_FAMILY, 0, &got_family) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &got_file) == FcResultMatch) {
    const std::string got = Lower(reinterpret_cast<const char*>(got_family));
    for (const std::string& family : families) {
      if (got != Lower(family)) continue;
      file = reinterpret_cast<const char*>(got_file);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      *is_bold = weight >= FC_WEIGHT_BOLD;
      break;
    }
  }
  FcPatternDestroy(match);
  return file;
}
#endif

}  // namespace

int PixelSize(float points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

#ifdef __EMSCRIPTEN__
// The browser build carries Liberation Sans and Serif in its own file system (/fonts).
std::string Fonts::FindFile(FontFace face, bool bold, std::string* error) {
  const std::string file = std::string("/fonts/Liberation") + (face == FontFace::Arial ? "Sans" : "Serif") +
                           (bold ? "-Bold" : "-Regular") + ".ttf";
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
    std::fclose(f);
    return file;
  }
  *error = "the page was built without the font " + file;
  return {};
}
#else
std::string Fonts::FindFile(FontFace face, bool bold, std::string* error) {
  const Face& f = FaceOf(face);
  auto find = [&](FcConfig* config) -> std::string {
    // All the families in one pattern; only when the family found lacks the weight asked for
    // (an Arial without its bold) each family on its own, best first.
    bool is_bold = false;
    std::string file = Match(config, f.families, bold, &is_bold);
    if (!file.empty() && (is_bold || !bold)) return file;
    for (const std::string& family : f.families) {
      is_bold = false;
      file = Match(config, {family}, bold, &is_bold);
      if (!file.empty() && (is_bold || !bold)) return file;
    }
    return {};
  };
  // First in the font directories alone; where the fonts stand somewhere only the system's
  // own configuration names, through that configuration.
  if (FcConfig* quick = DirectoriesOnly()) {
    if (std::string file = find(quick); !file.empty()) return file;
  }
  if (!FcInit()) {
    *error = "fontconfig could not be initialised";
    return {};
  }
  if (std::string file = find(nullptr); !file.empty()) return file;
  *error = std::string("no font for ") + f.name + (bold ? " bold" : "") + " (looked for " + f.families[0] +
           ", " + f.families[1] + ", " + f.families[2] + "): install the package fonts-liberation " +
           "(sudo apt-get install fonts-liberation)";
  return {};
}
#endif

Fonts::Fonts() {
  ttf_ok_ = TTF_Init() == 0;
  if (!ttf_ok_) error_ = std::string("SDL2_ttf could not start: ") + TTF_GetError();
}

Fonts::~Fonts() {
  for (auto& [key, o] : open_)
    if (o.font) TTF_CloseFont(o.font);
  open_.clear();
#ifndef __EMSCRIPTEN__
  for (auto& [file, m] : mapped_)
    if (m.data) munmap(const_cast<void*>(m.data), m.size);
#endif
  if (ttf_ok_) TTF_Quit();
}

const Fonts::Found& Fonts::FileFor(FontFace face, bool bold) {
  const auto key = std::make_pair(static_cast<int>(face), bold);
  auto it = found_.find(key);
  if (it == found_.end()) {
    Found f;
    f.file = FindFile(face, bold, &f.error);
    it = found_.emplace(key, std::move(f)).first;
  }
  return it->second;
}

TTF_Font* Fonts::Open(const std::string& file, int px) {
#ifndef __EMSCRIPTEN__
  auto it = mapped_.find(file);
  if (it == mapped_.end()) {
    Mapped m;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT32_MAX) {
      void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (data != MAP_FAILED) m = Mapped{data, static_cast<size_t>(st.st_size)};
    }
    if (fd >= 0) close(fd);
    it = mapped_.emplace(file, m).first;
  }
  if (const Mapped& m = it->second; m.data)
    return TTF_OpenFontRW(SDL_RWFromConstMem(m.data, static_cast<int>(m.size)), 1, px);
#endif
  // Where it cannot be mapped, SDL2_ttf reads the file itself.
  return TTF_OpenFont(file.c_str(), px);
}

TTF_Font* Fonts::Get(const Font& font, int scale) {
  if (!ttf_ok_) return nullptr;
  const int px = PixelSize(font.points) * std::max(scale, 1);
  const auto key = std::make_tuple(static_cast<int>(font.face), font.bold, px);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.font;
  const Found& found = FileFor(font.face, font.bold);
  Opened o;
  if (found.file.empty()) {
    error_ = found.error;
  } else {
    o.font = Open(found.file, px);
    if (!o.font)
      error_ = "cannot open the font " + found.file + ": " + TTF_GetError();
    else
      TTF_SetFontHinting(o.font, TTF_HINTING_NORMAL);
  }
  open_.emplace(key, o);
  return o.font;
}

int Fonts::Width(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return 0;
  auto& widths = memo_[font].widths;
  if (auto it = widths.find(text); it != widths.end()) return it->second;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  if (widths.size() >= kMemoTexts) widths.clear();
  widths.emplace(text, w);
  return w;
}

int Fonts::Once(TTF_Font* font, int (*compute)(TTF_Font*)) {
  auto& once = memo_[font].once;
  if (auto it = once.find(compute); it != once.end()) return it->second;
  const int v = compute(font);
  once.emplace(compute, v);
  return v;
}

bool Fonts::CheckAll() {
  if (!ttf_ok_) return false;
  const Font used[] = {
      {FontFace::Arial, 9, false}, {FontFace::Arial, 9, true}, {FontFace::TimesNewRoman, 9, false}};
  for (const Font& f : used)
    if (!Get(f)) return false;
  return true;
}

}  // namespace velmora::platform
