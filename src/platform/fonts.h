// The label fonts, found through fontconfig and opened with SDL2_ttf. The game names Arial and
// Times New Roman; a metric-compatible family stands in where they are not installed
// (Liberation Sans and Liberation Serif from fonts-liberation, or Arimo and Tinos).
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "screen/screen.h"

namespace velmora::platform {

// Pixels of a point size on the 96 dpi screen the layout was made for: pt * 96 / 72, rounded.
int PixelSize(float points);

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The opened font for a label's font drawn at a whole scale factor (the pixel size of its
  // points at 96 dpi, times the factor), or nullptr (error() then says what to install).
  TTF_Font* Get(const Font& font, int scale = 1);
  // Opens every face the screen uses (Arial, Arial bold, Times New Roman); false with error()
  // naming the package to install when one is missing.
  bool CheckAll();
  const std::string& error() const { return error_; }

  // The width TTF_SizeUTF8 gives `text` in `font` (a font this object opened; 0 for ""),
  // measured once per font and text: the dialog's layout and the renderer wrap the same texts,
  // each measuring every start of a paragraph that ends at a word.
  int Width(TTF_Font* font, const std::string& text);
  // What `compute` gives for `font` (a font this object opened), computed once.
  int Once(TTF_Font* font, int (*compute)(TTF_Font*));

  // The file that stands for a face, or "" (with *error set).
  static std::string FindFile(FontFace face, bool bold, std::string* error);

 private:
  struct Opened {
    TTF_Font* font = nullptr;
  };
  struct Found {
    std::string file;   // "" when none stands for the face
    std::string error;  // what to install then
  };
  // A font file mapped into memory once, for every size opened from it: FreeType then reads
  // the bytes it needs in place instead of a seek and a read for each table.
  struct Mapped {
    const void* data = nullptr;
    size_t size = 0;
  };
  const Found& FileFor(FontFace face, bool bold);
  TTF_Font* Open(const std::string& file, int px);

  std::map<std::tuple<int, bool, int>, Opened> open_;  // face, bold, pixel size
  std::map<std::pair<int, bool>, Found> found_;        // face, bold: looked up once
  std::map<std::string, Mapped> mapped_;               // file
  // Figures of the opened fonts (they stay open as long as this object).
  struct Memo {
    std::unordered_map<std::string, int> widths;  // by text; emptied beyond kMemoTexts
    std::map<int (*)(TTF_Font*), int> once;
  };
  static constexpr size_t kMemoTexts = 4096;
  std::map<TTF_Font*, Memo> memo_;
  std::string error_;
  bool ttf_ok_ = false;
};

}  // namespace velmora::platform
