// The window and the real-time loop: key-down events and controllers in, ticks at the timer
// interval in game time from a monotonic clock, one frame drawn per display refresh at the
// whole scale factor of the output, the window modes and the screenshot key.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "driver/live_clock.h"
#include "driver/pacing.h"
#include "platform/icon.h"
#include "platform/input.h"
#include "platform/loop_passes.h"
#include "platform/platform.h"
#include "screen/assets.h"
#include "shell/generico.h"

namespace velmora::platform {

namespace {

uint64_t NowMs() { return LoopNowMs(); }

// The window icon: the star of the art, dark blue transparent, at its own size.
void SetIcon(SDL_Window* window, const PictureLists& lists) {
  const Picture* icon = lists.icon.width > 0 ? &lists.icon : FindAsset("icon", 1);
  if (!icon || icon->width <= 0) return;
  std::vector<uint8_t> rgba = IconRgba(*icon, icon->width);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), icon->width, icon->width, 32,
                                                      icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// SDL from its start to its end: the window, what draws into it, and the sizes its two modes
// take. Made once SDL has started, it outlives everything that uses SDL.
struct WindowSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_DisplayMode desktop{};
  int window_w = 0, window_h = 0;  // the window mode: the play area at its factor
  bool fullscreen = false;
  ~WindowSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

constexpr int kTitleBarAllowance = 64;  // room left for the window's frame and the desktop's panels
constexpr uint64_t kMaxSleepMs = 50;

void NoDisplay(const char* what) {
  std::cerr << "velmora: " << what << " (" << SDL_GetError()
            << "): set DISPLAY or run under xvfb-run, or use --headless\n";
}

// Full screen on the desktop, or a framed window of the play area at its factor, centred.
// Full screen is asked of the window manager and also made by hand (borderless, over the
// whole display), so it comes without a window manager too.
void ApplyMode(SDL_Window* window, bool fullscreen, int window_w, int window_h) {
  if (fullscreen) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_SetWindowSize(window, window_w, window_h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0));
  }
  SDL_RaiseWindow(window);
}

// F12: the picture the window shows, at its size, drawn again by the software renderer into a
// PNG file in `dir`.
void TakeScreenshot(const Generico& game, const driver::Placement& placement, int w, int h,
                    const std::string& dir, std::unique_ptr<Offscreen>* offscreen) {
  std::string error;
  if (!*offscreen || (*offscreen)->width() != w || (*offscreen)->height() != h) {
    offscreen->reset();
    *offscreen = Offscreen::Create(w, h, &error);
    if (!*offscreen) {
      std::cerr << "velmora: no screenshot: " << error << "\n";
      return;
    }
  }
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const std::filesystem::path folder(dir);
  const std::string name = ScreenshotName(local, [&](const std::string& n) {
    std::error_code ec;
    return std::filesystem::exists(folder / n, ec);
  });
  const std::string path = (folder / name).string();
  if (WriteScreenPng(**offscreen, game, placement, path, &error)) {
    std::cerr << "velmora: screenshot " << path << "\n";
  } else {
    std::cerr << "velmora: no screenshot: " << error << "\n";
  }
}

}  // namespace

std::string ScreenshotName(const std::tm& when, const std::function<bool(const std::string&)>& exists) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const std::string base = std::string("velmora-") + stamp;
  std::string name = base + ".png";
  for (int n = 2; exists(name) && n < 10000; ++n) name = base + "-" + std::to_string(n) + ".png";
  return name;
}

namespace {

// The drawing factor for an output of w x h pixels: the one asked for, or the largest that fits.
int ScaleFor(const WindowOptions& options, int w, int h) {
  return options.scale > 0 ? options.scale : driver::FitScale(w, h);
}

// Checks that there is a display that shows something and that the fonts are there, then opens
// the window (full screen, or the window mode with `windowed`) and what draws into it. False,
// with a message saying what to do, when the game cannot be shown.
bool OpenWindow(const WindowOptions& options, Fonts& fonts, WindowSession* session) {
  // Without a display SDL falls back to drivers that show nothing: unless asked for by name,
  // that is no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    std::cerr << "velmora: no display: set DISPLAY or run under xvfb-run, or use --headless\n";
    return false;
  }
  if (!fonts.CheckAll()) {
    std::cerr << "velmora: " << fonts.error() << "\n";
    return false;
  }

  SDL_DisplayMode& desktop = session->desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    NoDisplay("no display mode");
    return false;
  }
  SDL_Rect usable{0, 0, desktop.w, desktop.h};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, desktop.w, desktop.h};
  // The window mode's size: the play area at the factor asked for, or the largest whose
  // window fits the desktop with its frame.
  const int window_scale = ScaleFor(options, usable.w, std::max(usable.h - kTitleBarAllowance, 1));
  session->window_w = driver::kPlayWidth * window_scale;
  session->window_h = driver::kPlayHeight * window_scale;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  session->fullscreen = !options.windowed;
  if (session->fullscreen) {
    // The game's own window: borderless, without a task-bar entry, over the whole desktop.
    session->window =
        SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED_DISPLAY(0), SDL_WINDOWPOS_UNDEFINED_DISPLAY(0),
                         desktop.w, desktop.h,
                         SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_FULLSCREEN_DESKTOP |
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  } else {
    session->window = SDL_CreateWindow(
        "VELMORA", SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0), session->window_w,
        session->window_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  }
  if (!session->window) {
    NoDisplay("cannot open the window");
    return false;
  }
  SDL_SetWindowMinimumSize(session->window, driver::kPlayWidth, driver::kPlayHeight);
  session->renderer =
      SDL_CreateRenderer(session->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!session->renderer) session->renderer = SDL_CreateRenderer(session->window, -1, SDL_RENDERER_SOFTWARE);
  if (!session->renderer) {
    std::cerr << "velmora: cannot draw into the window: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

// What the game is given: the screen it centres on is the output it starts with, divided by
// the factor of that output.
Host HostFor(const WindowOptions& options, const WindowSession& session, const driver::LiveClock& clock) {
  int out_w = session.fullscreen ? session.desktop.w : session.window_w;
  int out_h = session.fullscreen ? session.desktop.h : session.window_h;
  SDL_GetRendererOutputSize(session.renderer, &out_w, &out_h);
  const driver::ScreenLayout layout = driver::LayoutFor(out_w, out_h, ScaleFor(options, out_w, out_h));
  Host host;
  host.screen_width = layout.logical_width;
  host.screen_height = layout.logical_height;
  host.save_dir = options.save_dir;
  host.seed_base = options.seed;
  host.now_ms = [&clock] { return clock.game_ms(); };
  return host;
}

// The window black until the first frame, then shown.
void ShowWindow(const WindowSession& session) {
  SDL_SetRenderDrawColor(session.renderer, 0, 0, 0, 255);
  SDL_RenderClear(session.renderer);
  SDL_RenderPresent(session.renderer);
  SDL_ShowWindow(session.window);
  SDL_RaiseWindow(session.window);
}

// The real-time loop of one game in its window.
class WindowLoop {
 public:
  WindowLoop(const WindowOptions& options, WindowSession& session, Fonts& fonts, Generico& game,
             driver::LiveClock& clock)
      : options_(options),
        session_(session),
        game_(game),
        clock_(clock),
        passes_(game, clock),
        renderer_(session.renderer, fonts),
        pacer_(session.desktop.refresh_rate) {
    passes_.input().set_bindings(options.bindings);
    // The first frame is drawn straight onto the output: making the composed target (a
    // texture of the output's size, every page of it new to the process) and composing the
    // whole screen into it would cost that frame about as much again. The target is made from
    // the second frame on; the pixels are the same either way.
    renderer_.set_composed(false);
  }
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Until the game's quit step or until the window is closed.
  void Run() {
    while (!game_.quit()) {
      actions_.clear();
      if (!passes_.TakeEvents(&actions_)) break;  // the window was closed
      CarryOutActions();
      RunDueTicks();
      if (game_.quit()) break;
      passes_.FollowTextEntry();
      const bool changed = passes_.Changed();
      if (changed && pacer_.Due(NowMs())) {
        DrawFrame();
        continue;
      }
      // Nothing due yet: sleeps until the next tick, frame or controller repeat, or an event; at
      // rest, when only a key can move the game on, until an event alone.
      const uint64_t ms = passes_.SleepMs(changed, pacer_.next(), kMaxSleepMs, kMaxSleepMs);
      if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
    clock_.Finish();
  }

 private:
  // The platform's own actions of this pass (the player's keys went to the clock).
  void CarryOutActions() {
    for (const Action& a : actions_) {
      switch (a.kind) {
        case Action::GameKey:
        case Action::KeyRepeat:
        case Action::Walk: break;  // the game's
        case Action::ToggleFullscreen:
          session_.fullscreen = !session_.fullscreen;
          ApplyMode(session_.window, session_.fullscreen, session_.window_w, session_.window_h);
          passes_.Expose();
          if (options_.mode_changed) options_.mode_changed(session_.fullscreen);
          break;
        case Action::Screenshot: {
          int w = 0, h = 0;
          const driver::Placement p = PlacementNow(&w, &h);
          TakeScreenshot(game_, p, w, h, options_.screenshot_dir, &screenshots_);
          break;
        }
      }
    }
  }

  // The ticks due, and the keys of a replay at their times.
  void RunDueTicks() {
    const bool replaying = clock_.replaying();
    passes_.RunDueTicks();
    if (replaying && !clock_.replaying()) std::cerr << "velmora: the recording is over: the keys are yours\n";
  }

  // A frame of the changed screen (an unchanged screen keeps the picture it shows).
  void DrawFrame() {
    passes_.Drawn();
    int w = 0, h = 0;
    renderer_.set_placement(PlacementNow(&w, &h));
    renderer_.Draw(game_.screen(), game_.pictures());
    const uint64_t before = NowMs();
    SDL_RenderPresent(session_.renderer);  // waits for the refresh when vsync is on
    pacer_.Presented(before, NowMs());
    if (!first_frame_shown_) AfterTheFirstFrame();
  }

  void AfterTheFirstFrame() {
    first_frame_shown_ = true;
    renderer_.set_composed(true);
    StartControllers();
  }

  // Controllers are welcome, not needed: without the subsystem the keyboard still plays. It
  // starts once the first frame is shown (reading SDL's controller mappings and looking for
  // devices is about a tenth of the start otherwise); a controller already plugged in is
  // announced by its event as one plugged in later is.
  void StartControllers() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // Where the game's window pixels land on the output as it is now (*w x *h pixels).
  driver::Placement PlacementNow(int* w, int* h) const {
    SDL_GetRendererOutputSize(session_.renderer, w, h);
    const Host& host = game_.host();
    return driver::PlaceOn(host.screen_width, host.screen_height, *w, *h, ScaleFor(options_, *w, *h));
  }

  const WindowOptions& options_;
  WindowSession& session_;
  Generico& game_;
  driver::LiveClock& clock_;
  LoopPasses passes_;
  Renderer renderer_;
  std::unique_ptr<Offscreen> screenshots_;  // made at the first F12
  driver::FramePacer pacer_;
  std::vector<Action> actions_;  // the platform's actions of this pass
  bool first_frame_shown_ = false;
};

}  // namespace

int RunWindow(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    NoDisplay("no display");
    return 1;
  }
  WindowSession session;
  Fonts fonts;
  if (!OpenWindow(options, fonts, &session)) return 1;
  driver::LiveClock clock(NowMs());
  // The dialog pages are laid out with the fonts the window draws with.
  FontMetrics metrics(fonts);
  Host host = HostFor(options, session, clock);
  host.text_metrics = &metrics;
  Generico game(std::move(host));
  clock.set_game(&game);
  if (options.recorder) {
    options.recorder->Begin(options.seed);
    clock.set_recorder(options.recorder);
  }
  if (options.replay) clock.set_replay(options.replay);
  game.Inicializar();
  SetIcon(session.window, game.pictures());
  ShowWindow(session);
  WindowLoop loop(options, session, fonts, game, clock);
  loop.Run();
  return 0;
}

}  // namespace velmora::platform
