// The platform layer: the SDL2 window and its real-time loop, the key mapping, and the
// off-screen software renderer that draws the same pictures for screenshots.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/presentation.h"
#include "headless/recording.h"
#include "platform/renderer.h"
#include "shell/bindings.h"
#include "shell/generico.h"

namespace velmora::platform {

struct WindowOptions {
  uint64_t seed = 0;                            // added to the clock when the random source is seeded
  std::string save_dir = ".";                   // quest files
  std::string screenshot_dir = ".";             // where F12 writes its pictures
  int scale = 0;                                // the drawing factor 1..16; 0: the largest that fits
  bool windowed = false;                        // start in a window sized to the play area at the factor
  const Bindings* bindings = nullptr;           // the keyboard's keys; null: the keys as they are
  headless::Recorder* recorder = nullptr;       // records the session as it goes (begun with `seed`)
  const headless::Recording* replay = nullptr;  // played first, at its own pace (its seed is `seed`)
  std::function<void(bool fullscreen)> mode_changed;  // the player switched the window mode
};

// Opens the game's window (full screen on the desktop, or with `windowed` a window of the play
// area at the factor), starts the game and runs it until its quit step or until the window is
// closed. Alt+Enter and F11 switch between full screen and the window, Tab held runs the game
// clock four times faster, F12 writes a screenshot. With a replay, its keys reach the game at
// their game times and the player's are ignored until it is over. Returns the process exit status; on
// failure (no display, no font) writes a message saying what to do to stderr and returns 1.
int RunWindow(const WindowOptions& options);

// The file name F12 gives a screenshot taken at the local time `when`:
// velmora-YYYYMMDD-HHMMSS.png, with -2, -3 ... before the extension when `exists` says the
// name is taken.
std::string ScreenshotName(const std::tm& when, const std::function<bool(const std::string&)>& exists);

// Draws screens into an RGBA buffer with SDL's software renderer: the same drawing code as the
// window, for the headless screenshot and the tests. Needs no display.
class Offscreen {
 public:
  // False (with *error) when SDL cannot make the surface.
  static std::unique_ptr<Offscreen> Create(int width, int height, std::string* error);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Draws the screen; *rgba gets width * height * 4 bytes, row-major. False with *error when a
  // font is missing (the message names the package to install).
  bool Render(const Screen& screen, const PictureLists& lists, std::vector<uint8_t>* rgba,
              std::string* error);
  // The game's window pixels to this surface's (default: 1x, unmoved).
  void set_placement(const driver::Placement& placement) { renderer_->set_placement(placement); }
  int width() const { return width_; }
  int height() const { return height_; }
  const RenderCounters& counters() const { return renderer_->counters(); }
  Renderer& renderer() { return *renderer_; }

 private:
  Offscreen() = default;
  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Renderer> renderer_;
};

// Draws the game's screen into `offscreen` at `placement` and writes it to `path` as a PNG.
bool WriteScreenPng(Offscreen& offscreen, const Generico& game, const driver::Placement& placement,
                    const std::string& path, std::string* error);

// The headless screenshot: the whole physical screen of `layout` (the play area drawn at its
// factor, centred) as a PNG file. Keeps one Offscreen between calls, so unchanged pictures
// are not made again.
bool WriteScreenshot(const Generico& game, const driver::ScreenLayout& layout, const std::string& path,
                     std::string* error);

}  // namespace velmora::platform
