/*
 * Breaks text into box lines and splits two-column lines, with no state kept between calls. The
 * Font overload only adapts TextMetrics to the callback form, which does the wrapping. Each trial
 * line is measured whole rather than by adding up word widths.
 */
#include "screen/text_layout.h"

namespace velmora {

std::vector<std::string> WrapText(const std::string& text, int width,
                                  int (*measure)(void*, const std::string&), void* context) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {  // each paragraph (the text's own line breaks) is wrapped on its own
    const size_t end = text.find('\n', start);
    const std::string paragraph =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t i = 0;
    // Tells a paragraph's first word from a line that is merely empty, so a leading blank survives
    // and a too-wide first word gets no empty line before it.
    bool any = false;
    while (i <= paragraph.size()) {
      const size_t blank = paragraph.find(' ', i);
      const std::string word =
          paragraph.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
      const std::string candidate = line.empty() && !any ? word : line + " " + word;
      // With width 5 and one pixel per character, "ab cd ef" gives "ab cd" (exactly 5 fits) and
      // "ef".
      if (any && measure(context, candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      any = true;
      if (blank == std::string::npos) break;
      i = blank + 1;
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> WrapText(const std::string& text, int width, TextMetrics& metrics,
                                  const Font& font) {
  // A lambda passed as a plain function pointer cannot capture, so its references travel through
  // the void pointer.
  struct Context {
    TextMetrics& metrics;
    const Font& font;
  } context{metrics, font};
  return WrapText(
      text, width,
      [](void* c, const std::string& s) {
        auto* ctx = static_cast<Context*>(c);
        return ctx->metrics.Width(ctx->font, s);
      },
      &context);
}

bool SplitColumns(std::string_view line, std::string* left, std::string* right) {
  const size_t run = line.find("  ");
  if (run == std::string_view::npos) return false;
  // For "Name   Price", run is 4 and after is 7; trailing blanks alone give an empty right part.
  const size_t after = line.find_first_not_of(' ', run);
  *left = std::string(line.substr(0, run));
  *right = after == std::string_view::npos ? std::string() : std::string(line.substr(after));
  return true;
}

}  // namespace velmora
