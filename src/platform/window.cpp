// The window and the real-time loop: key-down events and controllers in, ticks at the timer
// interval in game time from a monotonic clock, one frame drawn per display refresh at the
// whole scale factor of the output, the window modes and the screenshot key.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/icon.h"
#include "platform/input.h"
#include "platform/pacing.h"
#include "platform/platform.h"
#include "screen/assets.h"
#include "shell/generico.h"

namespace velmora::platform {

int VirtualKeyCode(int scancode, int keycode) {
  switch (scancode) {  // the keypad by its keys, so Num Lock does not matter
    case SDL_SCANCODE_KP_2: return keys::kPad2;
    case SDL_SCANCODE_KP_4: return keys::kPad4;
    case SDL_SCANCODE_KP_6: return keys::kPad6;
    case SDL_SCANCODE_KP_8: return keys::kPad8;
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_1: return 97;
    case SDL_SCANCODE_KP_3: return 99;
    case SDL_SCANCODE_KP_5: return 101;
    case SDL_SCANCODE_KP_7: return 103;
    case SDL_SCANCODE_KP_9: return 105;
    case SDL_SCANCODE_KP_ENTER: return 13;
    default: break;
  }
  switch (keycode) {
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_UP: return keys::kUp;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return keys::kCtrl;
    case SDLK_SPACE: return keys::kSpace;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return 27;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: break;
  }
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return 48 + (keycode - SDLK_0);
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 65 + (keycode - SDLK_a);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return 112 + (keycode - SDLK_F1);
  return -1;
}

namespace {

using Clock = std::chrono::steady_clock;

uint64_t NowMs() {
  static const Clock::time_point start = Clock::now();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The window icon: the star of the art, dark blue transparent, at its own size.
void SetIcon(SDL_Window* window, const PictureLists& lists) {
  const Picture* icon = lists.icon.width > 0 ? &lists.icon : FindAsset("icon", 1);
  if (!icon || icon->width <= 0) return;
  std::vector<uint8_t> rgba = IconRgba(*icon, icon->width);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), icon->width, icon->width, 32, icon->width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// The entry box takes typed text while it is enabled; the key handler still sees every key.
void TypeIntoEntry(Generico& game, const SDL_Event& ev) {
  Screen& sc = game.screen();
  const Element& box = sc.Escrita();
  if (!box.enabled) return;
  std::string text = box.text;
  auto characters = [](const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  };
  if (ev.type == SDL_TEXTINPUT) {
    const std::string typed = ev.text.text;
    if (characters(text) + characters(typed) > static_cast<size_t>(box.max_length)) return;
    text += typed;
  } else if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_BACKSPACE && !text.empty()) {
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
  } else {
    return;
  }
  sc.SetText(Ids::kEscrita, text);
}

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~SdlSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

constexpr int kTitleBarAllowance = 64;  // room left for the window's frame and the desktop's panels
constexpr int kMaxTicksPerPass = 2000;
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
void TakeScreenshot(const Generico& game, const Placement& placement, int w, int h, const std::string& dir,
                    std::unique_ptr<Offscreen>* offscreen) {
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

int RunWindow(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    NoDisplay("no display");
    return 1;
  }
  SdlSession sdl;
  // Without a display SDL falls back to drivers that show nothing: unless asked for by name,
  // that is no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    std::cerr << "velmora: no display: set DISPLAY or run under xvfb-run, or use --headless\n";
    return 1;
  }
  // Controllers are welcome, not needed: without the subsystem the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  Fonts fonts;
  if (!fonts.CheckAll()) {
    std::cerr << "velmora: " << fonts.error() << "\n";
    return 1;
  }

  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    NoDisplay("no display mode");
    return 1;
  }
  SDL_Rect usable{0, 0, desktop.w, desktop.h};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, desktop.w, desktop.h};
  // The window mode's size: the play area at the factor asked for, or the largest whose
  // window fits the desktop with its frame.
  const int window_scale =
      options.scale > 0 ? options.scale : FitScale(usable.w, std::max(usable.h - kTitleBarAllowance, 1));
  const int window_w = kPlayWidth * window_scale, window_h = kPlayHeight * window_scale;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  bool fullscreen = !options.windowed;
  if (fullscreen) {
    // The game's own window: borderless, without a task-bar entry, over the whole desktop.
    sdl.window = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED_DISPLAY(0), SDL_WINDOWPOS_UNDEFINED_DISPLAY(0),
                                  desktop.w, desktop.h,
                                  SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                      SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  } else {
    sdl.window = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                  window_w, window_h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  }
  if (!sdl.window) {
    NoDisplay("cannot open the window");
    return 1;
  }
  SDL_SetWindowMinimumSize(sdl.window, kPlayWidth, kPlayHeight);
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    std::cerr << "velmora: cannot draw into the window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_ShowCursor(SDL_DISABLE);

  // The factor for an output of w x h pixels, and the screen the game centres on: the output
  // it starts with, divided by that factor.
  auto scale_for = [&](int w, int h) { return options.scale > 0 ? options.scale : FitScale(w, h); };
  int out_w = fullscreen ? desktop.w : window_w, out_h = fullscreen ? desktop.h : window_h;
  SDL_GetRendererOutputSize(sdl.renderer, &out_w, &out_h);
  const ScreenLayout layout = LayoutFor(out_w, out_h, scale_for(out_w, out_h));
  Host host;
  host.screen_width = layout.logical_width;
  host.screen_height = layout.logical_height;
  host.save_dir = options.save_dir;
  host.seed_base = options.seed;
  host.now_ms = NowMs;
  FontMetrics metrics(fonts);
  host.text_metrics = &metrics;
  Generico game(std::move(host));
  game.Inicializar();
  SetIcon(sdl.window, game.pictures());

  Renderer renderer(sdl.renderer, fonts);
  std::unique_ptr<Offscreen> screenshots;  // made at the first F12
  Input input;
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  SDL_RenderPresent(sdl.renderer);
  SDL_ShowWindow(sdl.window);
  SDL_RaiseWindow(sdl.window);

  FramePacer pacer(desktop.refresh_rate);
  GameTimer timer(NowMs());
  bool resting = false;  // the game was at rest when the loop last went to sleep
  bool text_input = false;
  bool running = true;
  bool exposed = true;                 // the window needs its picture again
  uint64_t drawn_revision = 0;         // the screen's revision the last frame showed
  std::vector<Action> actions;
  auto placement_now = [&](int* w, int* h) {
    SDL_GetRendererOutputSize(sdl.renderer, w, h);
    return PlaceOn(game.host().screen_width, game.host().screen_height, *w, *h, scale_for(*w, *h));
  };
  while (running && !game.quit()) {
    actions.clear();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
          exposed = true;
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
          break;
        case SDL_TEXTINPUT: TypeIntoEntry(game, ev); break;
        case SDL_KEYDOWN:
          if (UseOfKey(ev.key.keysym) == KeyUse::Game) TypeIntoEntry(game, ev);
          input.Handle(ev, NowMs(), &actions);
          break;
        default: input.Handle(ev, NowMs(), &actions); break;
      }
    }
    if (!running) break;
    input.Repeat(NowMs(), &actions);
    for (const Action& a : actions) {
      switch (a.kind) {
        case Action::GameKey: game.KeyDown(a.code); break;
        case Action::ToggleFullscreen:
          fullscreen = !fullscreen;
          ApplyMode(sdl.window, fullscreen, window_w, window_h);
          exposed = true;
          break;
        case Action::Screenshot: {
          int w = 0, h = 0;
          const Placement p = placement_now(&w, &h);
          TakeScreenshot(game, p, w, h, options.screenshot_dir, &screenshots);
          break;
        }
      }
    }

    // The ticks due in game time, at the interval each tick leaves. While the game was at rest
    // the loop slept until an event came; that time is not made up.
    const int speed = input.clock_speed();
    if (resting) timer.Rest(NowMs());
    resting = false;
    timer.Advance(NowMs(), speed);
    for (int n = 0; n < kMaxTicksPerPass && timer.Due() && !game.quit(); ++n) {
      game.Tick();
      timer.Ticked(game.timer_interval());
    }
    if (game.quit()) break;

    const bool want_text = game.screen().Escrita().enabled;
    if (want_text != text_input) {
      if (want_text) SDL_StartTextInput(); else SDL_StopTextInput();
      text_input = want_text;
    }

    // A frame when the screen has changed (an unchanged screen keeps the picture it shows).
    uint64_t now = NowMs();
    const bool changed = exposed || game.screen().Revision() != drawn_revision;
    if (changed && pacer.Due(now)) {
      exposed = false;
      drawn_revision = game.screen().Revision();
      int w = 0, h = 0;
      renderer.set_placement(placement_now(&w, &h));
      renderer.Draw(game.screen(), game.pictures());
      const uint64_t before = NowMs();
      SDL_RenderPresent(sdl.renderer);  // waits for the refresh when vsync is on
      pacer.Presented(before, NowMs());
      continue;
    }
    // Nothing due yet: sleep until the next tick, frame or controller repeat, or an event; at
    // rest, when only a key can move the game on, until an event alone.
    now = NowMs();
    resting = game.AtRest();
    uint64_t wake = resting ? now + kMaxSleepMs : now + timer.RealMsUntilTick(speed);
    if (changed) wake = std::min(wake, pacer.next());
    wake = std::min(wake, input.next_repeat());
    if (wake > now) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(wake - now, kMaxSleepMs)));
  }
  if (text_input) SDL_StopTextInput();
  return 0;
}

}  // namespace velmora::platform
