// velmora: the game. With no options it opens its window; --headless runs it on a virtual
// clock driven by commands on standard input (docs/automation.md).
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
    "usage: velmora [--headless] [--seed N] [--screen WxH]\n"
    "\n"
    "  (no option)    open the game's window (the whole desktop)\n"
    "  --headless     no window: read automation commands, one a line, from standard input\n"
    "                 and answer each with one line of JSON (see docs/automation.md)\n"
    "  --seed N       seed the random source from N (with --headless every run of the same\n"
    "                 commands then gives the same states); default 0\n"
    "  --screen WxH   with --headless: the screen size the play area is centred on\n"
    "                 (default 640x480)\n"
    "  --help         this text\n"
    "\n"
    "Keys: arrows or keypad 8/2/4/6 walk and move in menus, Ctrl acts, Space opens the field menu.\n"
    "Quests are saved in the working directory.\n";

struct Options {
  bool headless = false;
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

  if (o.headless) {
    velmora::headless::Options h;
    h.seed = o.seed;
    h.screen_width = o.width;
    h.screen_height = o.height;
    h.save_dir = ".";
    velmora::headless::Session session(h, velmora::platform::WriteScreenshot);
    return velmora::headless::Serve(session, std::cin, std::cout);
  }
  if (o.has_screen) return Bad("--screen is for --headless; the window takes the desktop's size");
  velmora::platform::WindowOptions w;
  w.seed = o.seed;
  w.save_dir = ".";
  return velmora::platform::RunWindow(w);
}
