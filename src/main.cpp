// velmora: the game. With no options it opens full screen, with --windowed in a window;
// --headless runs it on a virtual clock driven by commands on standard input
// (docs/automation.md).
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "headless/protocol.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: velmora [--windowed] [--scale N] [--seed N]\n"
    "       velmora --headless [--screen WxH] [--scale N] [--seed N]\n"
    "\n"
    "  (no option)    open the game full screen\n"
    "  --windowed     open it in a window of the play area at the scale factor\n"
    "  --scale N      draw the 640x480 play area N times larger (1..16); default: the\n"
    "                 largest whole factor that fits the screen (or the desktop, for the window)\n"
    "  --headless     no window: read automation commands, one a line, from standard input\n"
    "                 and answer each with one line of JSON (see docs/automation.md)\n"
    "  --screen WxH   with --headless: the size of the screen in pixels (default 640x480);\n"
    "                 screenshots have this size, the game centres on it divided by the factor\n"
    "  --seed N       seed the random source from N (with --headless every run of the same\n"
    "                 commands then gives the same states); default 0\n"
    "  --help         this text\n"
    "\n"
    "Keys: arrows or keypad 8/2/4/6 walk and move in menus, Ctrl acts, Space opens the field menu.\n"
    "Alt+Enter or F11 switch between full screen and the window, Tab held runs the game four\n"
    "times faster, F12 saves a screenshot in the working directory.\n"
    "Controller: D-pad or left stick walk, A (Cross) acts, Start or Y (Triangle) open the menu.\n"
    "Quests are saved in the working directory.\n";

struct Options {
  bool headless = false;
  bool windowed = false;
  int scale = 0;
  uint64_t seed = 0;
  bool has_screen = false;
  int width = 640, height = 480;
};

bool ParseUnsigned(std::string_view s, uint64_t max, uint64_t* out) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  uint64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v > max) return false;
  *out = v;
  return true;
}

bool ParseScreen(std::string_view s, int* w, int* h) {
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  uint64_t a = 0, b = 0;
  if (!ParseUnsigned(s.substr(0, x), 16384, &a) || !ParseUnsigned(s.substr(x + 1), 16384, &b)) return false;
  if (a == 0 || b == 0) return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

int Bad(const std::string& why) {
  std::cerr << "velmora: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)name;
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--scale") {
      const char* v = value("--scale");
      uint64_t n = 0;
      if (!v || !ParseUnsigned(v, 16, &n) || n == 0) return Bad("--scale needs a whole factor 1..16");
      o.scale = static_cast<int>(n);
    } else if (a == "--seed") {
      const char* v = value("--seed");
      if (!v || !ParseUnsigned(v, UINT64_MAX, &o.seed)) return Bad("--seed needs a whole number");
    } else if (a == "--screen") {
      const char* v = value("--screen");
      if (!v || !ParseScreen(v, &o.width, &o.height))
        return Bad("--screen needs a size WxH, for example 1024x768 (1..16384 each)");
      o.has_screen = true;
    } else {
      return Bad("unknown option '" + std::string(a) + "'");
    }
  }

  if (o.headless && o.windowed) return Bad("--windowed is for the window; --headless opens none");
  if (o.headless) {
    velmora::headless::Options h;
    h.seed = o.seed;
    h.screen_width = o.width;
    h.screen_height = o.height;
    h.scale = o.scale;
    h.save_dir = ".";
    // The dialog pages are laid out with the fonts the screenshots are drawn with.
    velmora::platform::Fonts fonts;
    velmora::platform::FontMetrics metrics(fonts);
    h.text_metrics = &metrics;
    velmora::headless::Session session(h, velmora::platform::WriteScreenshot);
    return velmora::headless::Serve(session, std::cin, std::cout);
  }
  if (o.has_screen) return Bad("--screen is for --headless; the window takes the desktop's size");
  velmora::platform::WindowOptions w;
  w.seed = o.seed;
  w.save_dir = ".";
  w.screenshot_dir = ".";
  w.scale = o.scale;
  w.windowed = o.windowed;
  return velmora::platform::RunWindow(w);
}
