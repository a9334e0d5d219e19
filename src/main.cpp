// velmora: the game. With no options it opens full screen, with --windowed in a window;
// --headless runs it on a virtual clock driven by commands on standard input
// (docs/automation.md).
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "headless/protocol.h"
#include "headless/recording.h"
#include "platform/platform.h"
#include "shell/settings.h"

namespace {

// Turns the command line into one run of the game and its exit status. main gathers all the
// options into one struct first and checks them against each other after that, so their order does
// not matter. It then either serves commands from standard input through a headless session, or
// lays the options over the settings and prints those or opens the window. Both ways of playing
// share the recording helpers, which open the file before play and check it afterwards. A refused
// command line gives status 2, a recording that cannot be opened, read or written whole gives 1.
constexpr const char* kUsage =
    "usage: velmora [--windowed|--fullscreen] [--scale N] [--seed N] [--record FILE|--replay FILE]\n"
    "               [--from-menu]\n"
    "       velmora --headless [--screen WxH] [--scale N] [--seed N] [--record FILE]\n"
    "       velmora --print-settings [--windowed|--fullscreen] [--scale N]\n"
    "\n"
    "  (no option)    open the game full screen (or as the settings file says)\n"
    "  --windowed     open it in a window of the play area at the scale factor\n"
    "  --fullscreen   open it full screen\n"
    "  --scale N      draw the 640x480 play area N times larger (1..16); default: the\n"
    "                 largest whole factor that fits the screen (or the desktop, for the window)\n"
    "  --headless     no window: read automation commands, one a line, from standard input\n"
    "                 and answer each with one line of JSON (see docs/automation.md)\n"
    "  --screen WxH   with --headless: the size of the screen in pixels (default 640x480);\n"
    "                 screenshots have this size, the game centres on it divided by the factor\n"
    "  --seed N       seed the random source from N (with --headless every run of the same\n"
    "                 commands then gives the same states); default 0\n"
    "  --record FILE  write the session to FILE as it goes (the seed, and every key with the game\n"
    "                 time it came at): velmora --headless < FILE plays it again\n"
    "  --replay FILE  play a recorded session in the window at its own pace (Tab speeds it), then\n"
    "                 hand the keys to the player\n"
    "  --from-menu    run in $XDG_DATA_HOME/velmora (~/.local/share/velmora), made on first start,\n"
    "                 so quests and screenshots go there: how the desktop menu starts the game\n"
    "  --print-settings  print the settings in force and where each comes from, and exit\n"
    "  --help         this text\n"
    "\n"
    "Settings: $XDG_CONFIG_HOME/velmora/settings.ini (~/.config/velmora/settings.ini): key bindings,\n"
    "window mode and scale (man 6 velmora). The window mode is written there when you switch it.\n"
    "Keys: arrows or keypad 8/2/4/6 walk and move in menus, Ctrl or Enter act, Space or Escape open\n"
    "the field menu.\n"
    "Alt+Enter or F11 switch between full screen and the window, Tab held runs the game four\n"
    "times faster, F12 saves a screenshot in the working directory.\n"
    "Controller: D-pad or left stick walk, A (Cross) acts, Start or Y (Triangle) open the menu.\n"
    "Quests are saved in the working directory.\n"
    "A bug? Play it again with --record bug.txt and attach bug.txt to the report.\n";

// The options as given, before any settings are read. The defaults double as "not given": main
// tests scale for 0 and the two file names for being empty.
struct Options {
  bool headless = false;
  bool windowed = false;
  bool fullscreen = false;
  bool print_settings = false;
  bool from_menu = false;
  std::string record, replay;
  int scale = 0;
  uint64_t seed = 0;
  // Set along with width and height, so that an explicit 640x480 can still be told from the
  // default and refused outside headless mode.
  bool has_screen = false;
  int width = 640, height = 480;
};

// Reads a whole decimal number from 0 to max. *out is written only on success, so a caller's
// default survives a refusal. With max 16, "16" and "016" both give 16, while "17", "" and "4x"
// are refused.
bool ParseUnsigned(std::string_view s, uint64_t max, uint64_t* out) {
  if (s.empty()) return false;
  // Digits only: a sign or a space is refused here, before the conversion.
  for (char c : s)
    if (c < '0' || c > '9') return false;
  uint64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // A number too big for 64 bits comes back as an error in ec, not as a wrapped value, so
  // comparing v with max is meaningful.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v > max) return false;
  *out = v;
  return true;
}

// Splits at the first 'x': "1024x768" gives 1024 and 768. A second 'x' lands in the height part
// and fails as a non-digit, and a missing side fails as empty. *w and *h are written only when
// both sides are good.
bool ParseScreen(std::string_view s, int* w, int* h) {
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  uint64_t a = 0, b = 0;
  if (!ParseUnsigned(s.substr(0, x), 16384, &a) || !ParseUnsigned(s.substr(x + 1), 16384, &b)) return false;
  // ParseUnsigned has an upper bound but no lower one, so zero has to be refused here.
  if (a == 0 || b == 0) return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

// Started from the desktop menu: the game's own directory under $XDG_DATA_HOME (made on the
// first start) becomes the working directory, so quests do not land loose in the home folder.
void EnterDataDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path dir;
  // Only an absolute path counts. An unset, empty or relative XDG_DATA_HOME falls through to HOME,
  // which is held to the same test.
  if (data && data[0] == '/') {
    dir = std::filesystem::path(data) / "velmora";
  } else if (home && home[0] == '/') {
    dir = std::filesystem::path(home) / ".local" / "share" / "velmora";
  } else {
    std::cerr
        << "velmora: neither XDG_DATA_HOME nor HOME names a directory; quests go to the working directory\n";
    return;
  }
  // With an error_code, create_directories reports failure here instead of throwing. A directory
  // that already exists is no error, so later starts pass too. chdir is tried only when ec is
  // clear.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || chdir(dir.c_str()) != 0) {
    std::cerr << "velmora: cannot use " << dir.string() << " (" << (ec ? ec.message() : std::strerror(errno))
              << "); quests go to the working directory\n";
  }
}

// The recording of this run, or null with a message when FILE cannot be written.
std::unique_ptr<velmora::headless::Recorder> OpenRecording(const std::string& path) {
  std::string error;
  auto recorder = velmora::headless::Recorder::Open(path, &error);
  if (!recorder) {
    std::cerr << "velmora: " << error << "\n";
    return nullptr;
  }
  // A recording plays back the same game only with the same version of it.
  recorder->set_note("recorded by velmora " VELMORA_VERSION);
  return recorder;
}

// False, with a message, when the recording could not be written whole (a full disk).
bool RecordingWritten(const velmora::headless::Recorder* recorder, const std::string& path) {
  // Without --record there is no recorder, and that counts as success.
  if (!recorder || recorder->ok()) return true;
  std::cerr << "velmora: the recording " << path << " could not be written whole\n";
  return false;
}

// Returns the exit status, so that main can report and leave in one statement.
int Bad(const std::string& why) {
  std::cerr << "velmora: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it as an
    // option of its own. Null when the option came last.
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
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--print-settings") {
      o.print_settings = true;
    } else if (a == "--from-menu") {
      o.from_menu = true;
    } else if (a == "--record" || a == "--replay") {
      const char* v = value(argv[i]);
      // An empty name is refused because an empty record or replay means "not given" further down.
      if (!v || !*v) return Bad(std::string(a) + " needs a file");
      (a == "--record" ? o.record : o.replay) = v;
    } else if (a == "--scale") {
      const char* v = value("--scale");
      uint64_t n = 0;
      // n == 0 is refused since a scale of 0 stands for "no --scale" in the checks below.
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

  if (o.windowed && o.fullscreen) return Bad("--windowed and --fullscreen: choose one");
  if (o.headless && (o.windowed || o.fullscreen))
    return Bad("--windowed and --fullscreen are for the window; --headless opens none");
  if (!o.record.empty() && !o.replay.empty()) return Bad("--record and --replay: one at a time");
  if (o.headless && !o.replay.empty())
    return Bad("--replay plays in the window; to play a recording headless: velmora --headless < FILE");
  // Comes before any file is opened: the working directory is what "." and relative --record and
  // --replay names are resolved against.
  if (o.from_menu) EnterDataDirectory();
  if (o.headless && !o.print_settings) {
    // The protocol reads and writes whole lines through the streams' own buffers (each answer
    // is flushed), not byte by byte through C stdio.
    std::ios::sync_with_stdio(false);
    velmora::headless::Options h;
    h.seed = o.seed;
    h.screen_width = o.width;
    h.screen_height = o.height;
    h.scale = o.scale;
    h.save_dir = ".";
    // The dialog pages are laid out with the fonts the screenshots are drawn with.
    velmora::platform::Fonts fonts;
    // h keeps a pointer to metrics, so fonts and metrics are declared before the session and
    // outlive it.
    velmora::platform::FontMetrics metrics(fonts);
    h.text_metrics = &metrics;
    std::unique_ptr<velmora::headless::Recorder> recorder;
    // The assignment runs only when a file was asked for; otherwise the recorder stays null and
    // Serve gets a null pointer.
    if (!o.record.empty() && !(recorder = OpenRecording(o.record))) return 1;
    velmora::headless::Session session(h, velmora::platform::WriteScreenshot);
    const int status = velmora::headless::Serve(session, std::cin, std::cout, recorder.get());
    // A recording that was cut short turns even a successful run into status 1.
    return RecordingWritten(recorder.get(), o.record) ? status : 1;
  }
  if (o.has_screen) return Bad("--screen is for --headless; the window takes the desktop's size");

  // The settings: the file over the defaults, the command line over both.
  velmora::Settings settings;
  velmora::SettingsFile file(velmora::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  std::string error;
  // A failed load is reported but does not stop the start.
  if (!file.Load(&settings, &error)) std::cerr << "velmora: " << error << "\n";
  // At most one of the two is set by now, so o.fullscreen alone gives the mode: with --windowed it
  // is false.
  if (o.windowed || o.fullscreen) {
    settings.fullscreen = o.fullscreen;
    settings.mode_source = velmora::SettingSource::CommandLine;
  }
  if (o.scale > 0) {
    settings.scale = o.scale;
    settings.scale_source = velmora::SettingSource::CommandLine;
  }
  // Placed after the overrides, so that what is printed includes the command line, and before
  // anything opens a window or a recording.
  if (o.print_settings) {
    std::cout << velmora::DescribeSettings(settings, file);
    return 0;
  }

  velmora::platform::WindowOptions w;
  w.seed = o.seed;
  w.save_dir = ".";
  w.screenshot_dir = ".";
  w.scale = settings.scale;
  w.windowed = !settings.fullscreen;
  // w borrows the bindings, and further down the replay and the recorder. All of them are locals
  // of main, alive until RunWindow has returned.
  w.bindings = &settings.bindings;
  // Captures file and settings by reference, which holds because RunWindow is called from this
  // same scope. A failed save only prints a message.
  w.mode_changed = [&](bool fullscreen) {
    std::string why;
    if (!file.SaveWindow(fullscreen, settings.scale, &why)) std::cerr << "velmora: " << why << "\n";
  };
  // Declared outside the if because w.replay points to it for the whole run.
  velmora::headless::Recording replay;
  if (!o.replay.empty()) {
    if (!velmora::headless::ReadRecording(o.replay, &replay, &error)) {
      std::cerr << "velmora: the recording is refused: " << error << "\n";
      return 1;
    }
    // The recording's own seed replaces any --seed, as the recorded keys belong to the game that
    // seed produced.
    w.seed = replay.seed;
    w.replay = &replay;
    std::cerr << "velmora: playing " << o.replay
              << " (Tab held speeds it up); the keys are yours at its end\n";
  }
  std::unique_ptr<velmora::headless::Recorder> recorder;
  if (!o.record.empty()) {
    if (!(recorder = OpenRecording(o.record))) return 1;
    // Ownership stays here, since RecordingWritten asks the recorder for its state after the
    // window has closed.
    w.recorder = recorder.get();
  }
  const int status = velmora::platform::RunWindow(w);
  return RecordingWritten(recorder.get(), o.record) ? status : 1;
}
