// Build step: the desktop icons, made from the embedded star picture.
//   velmora_make_icons OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for each size (the layout of the hicolor theme).
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/icon.h"
#include "screen/assets.h"
#include "screen/png.h"

// Returns 2 for bad arguments, 1 when the picture is lacking or a write fails, else 0. Sizes are
// handled in order, so icons written before a failing one stay on disk.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: velmora_make_icons OUT_DIR NAME SIZE...\n";
    return 2;
  }
  const velmora::Picture* star = velmora::FindAsset("icon", 1);
  if (!star || star->width <= 0) {
    std::cerr << "velmora_make_icons: the build holds no icon picture\n";
    return 1;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int size = 0;
    const auto r = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    // The whole argument must be the number: "48px" reads as 48 but stops at the p, so it is
    // refused, as are "+48" and an empty argument.
    if (r.ec != std::errc() || r.ptr != arg.data() + arg.size() || size < 1 || size > 1024) {
      std::cerr << "velmora_make_icons: '" << arg << "' is not a size 1..1024\n";
      return 2;
    }
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::error_code ec;
    // With ec, a directory that cannot be made throws no filesystem error; the run goes on to
    // WritePng, whose result decides whether it stops.
    std::filesystem::create_directories(dir, ec);
    std::string error;
    if (!velmora::WritePng((dir / (name + ".png")).string(), size, size,
                           velmora::platform::IconRgba(*star, size), &error)) {
      std::cerr << "velmora_make_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
