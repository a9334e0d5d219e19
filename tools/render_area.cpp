// velmora-tool render-area: one area as the game draws it, every cell of the grid at 1x.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "party/classes.h"
#include "party/roster.h"
#include "registry.h"
#include "screen/compose.h"
#include "screen/palette.h"
#include "screen/png.h"
#include "shell/generico.h"
#include "world/areas.h"
#include "world/pictures.h"
#include "world/view.h"

namespace velmora::tool {
namespace {

// Turns an area number and K=V options into a game state, then paints the area's cells into one
// RGBA image and writes it as PNG. RenderArea checks all arguments before it builds the game, and
// reads the grid size only after Numerar_Coordenadas has run. Bad arguments return 2, a failed
// write 1.
constexpr int kCell = 32;

// "K=V" into two whole numbers.
bool Pair(const std::string& text, int& key, int& value) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  char* end = nullptr;
  key = static_cast<int>(std::strtol(text.c_str(), &end, 10));
  if (end != text.c_str() + eq) return false;
  value = static_cast<int>(std::strtol(text.c_str() + eq + 1, &end, 10));
  // The value must run to the end of the text and not be empty: "3=" has eq 1 and size 2, so 2 < 2
  // fails.
  return *end == '\0' && eq + 1 < text.size();
}

// Four bytes a pixel, row by row, starting as opaque black: the constructor sets bytes 3, 7, 11
// and so on to 255, and Draw leaves them alone.
struct Canvas {
  int width, height;
  std::vector<uint8_t> rgba;
  Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  }
  void Draw(const Picture& p, int left, int top) {
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int px = left + x, py = top + y;
        // A picture may hang over the canvas edge; the pixels outside are dropped, which keeps the
        // index below inside rgba.
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        // The mask keeps the palette index in 0..15. No colour number is treated as transparent,
        // so each pixel replaces what was drawn there before.
        const Rgb c = kPalette[p.At(x, y) & 15];
        uint8_t* d = &rgba[(static_cast<size_t>(py) * width + px) * 4];
        d[0] = c.r;
        d[1] = c.g;
        d[2] = c.b;
      }
  }
};

int RenderArea(const std::vector<std::string>& args) {
  const char* usage = "usage: velmora-tool render-area N [--flag K=V ...] [--class-of M=C ...] OUT.png\n";
  std::vector<std::string> plain;
  std::vector<std::pair<int, int>> flags, classes;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--flag" || args[i] == "--class-of") {
      int k = 0, v = 0;
      if (i + 1 >= args.size() || !Pair(args[i + 1], k, v)) {
        std::cerr << "render-area: " << args[i] << " wants K=V\n" << usage;
        return 2;
      }
      const bool flag = args[i] == "--flag";
      // The keys index Flags and Party further down, so they are bounded here: flags 0..kFlagCount
      // - 1, members 0..3.
      if (flag ? (k < 0 || k >= kFlagCount) : (k < 0 || k > 3)) {
        std::cerr << "render-area: no " << (flag ? "flag " : "member ") << k << "\n";
        return 2;
      }
      (flag ? flags : classes).emplace_back(k, v);
      ++i;
    } else {
      plain.push_back(args[i]);
    }
  }
  char* end = nullptr;
  const long area = plain.size() == 2 ? std::strtol(plain[0].c_str(), &end, 10) : -1;
  // The size test comes first because end is still null when the count is wrong. The upper limit
  // is the largest value the int16_t AreaNo holds.
  if (plain.size() != 2 || plain[0].empty() || *end != '\0' || area < 0 || area > 32767) {
    std::cerr << usage;
    return 2;
  }
  auto g = std::make_unique<Generico>(Host{});
  Inicializar_PCs(*g);
  Numerar_Figuras(*g);
  Numerar_Classes(*g);
  GameState& s = g->state();
  for (auto [k, v] : flags) s.Flags[static_cast<size_t>(k)] = static_cast<int16_t>(v);
  for (auto [m, c] : classes) s.Party[static_cast<size_t>(m)][MemberRecord::Class] = c;
  s.AreaNo = static_cast<int16_t>(area);
  // Takes nothing but the game, so the flags, classes and area number have to be stored before
  // this call to count.
  Numerar_Coordenadas(*g);

  // MaximoX and MaximoY are the last column and row, hence the + 1: a MaximoX of 19 gives 20
  // cells, 640 pixels.
  Canvas canvas((s.MaximoX + 1) * kCell, (s.MaximoY + 1) * kCell);
  const PictureLists& lists = g->pictures();
  // Cells first, then the large and giant figures over their neighbours, as the stacking of
  // the map cells puts them.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r <= s.MaximoY; ++r)
      for (int c = 0; c <= s.MaximoX; ++c) {
        const int kind = s.Cell(ObjectKind, r, c);
        // Draws each cell in exactly one pass: kinds 3 and 4 are skipped in pass 0 and drawn in
        // pass 1, the others the reverse.
        if ((kind == 3 || kind == 4) != (pass == 1)) continue;
        const PictureRef ref =
            CellPicture(s.Cell(ObjectFrame, r, c), kind, s.Cell(ObjectSprites, r, c), s.Cell(Ground, r, c));
        if (const Picture* p = Resolve(lists, ref)) canvas.Draw(*p, c * kCell, r * kCell);
      }
  std::string error;
  if (!WritePng(plain[1], canvas.width, canvas.height, canvas.rgba, &error)) {
    std::cerr << "render-area: " << error << "\n";
    return 1;
  }
  std::cout << "area " << area << ": " << s.MaximoX + 1 << " x " << s.MaximoY + 1 << " cells, "
            << canvas.width << " x " << canvas.height << " pixels -> " << plain[1] << "\n";
  return 0;
}

VELMORA_TOOL_COMMAND("render-area",
                     "render-area N [--flag K=V ...] [--class-of M=C ...] OUT.png  the whole area as drawn",
                     RenderArea);

}  // namespace
}  // namespace velmora::tool
