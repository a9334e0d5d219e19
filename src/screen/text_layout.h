// Text layout that the game and the renderer share: the measures of a font, the breaking of a
// text into the lines of a box, and the split of a column header. The measures come from the
// driver's fonts (platform::FontMetrics); nothing here knows a drawing library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace velmora {

// What the fonts say about a text, in the pixels of the play area (a font's point size at
// 96 dpi, at 1x): the renderer lays every label out with these same figures.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The width of one line of `text`.
  virtual int Width(const Font& font, const std::string& text) = 0;
  // The rows one line of text covers, from the line's top: the font's height, and the rows a
  // glyph of the texts reaches above the font's ascent (an accented capital).
  virtual int LineHeight(const Font& font) = 0;
  // From the top of one line to the top of the next.
  virtual int LineSkip(const Font& font) = 0;
};

// The lines a text is broken into inside a box `width` pixels wide: at blanks, greedily; a
// word wider than the box stands on a line of its own; the text's own line breaks are kept.
// `measure` gives a string's width.
std::vector<std::string> WrapText(const std::string& text, int width,
                                  int (*measure)(void*, const std::string&), void* context);
// The same with the measure of `font`.
std::vector<std::string> WrapText(const std::string& text, int width, TextMetrics& metrics, const Font& font);

// A line of two columns (Align::Columns): the text before its first run of two or more blanks
// and the text after it, or false when the line has no such run.
bool SplitColumns(std::string_view line, std::string* left, std::string* right);

}  // namespace velmora
