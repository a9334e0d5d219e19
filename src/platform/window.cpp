// The window and the real-time loop: key-down events in, ticks at the timer interval from a
// monotonic clock, one frame drawn per display refresh.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "platform/platform.h"
#include "screen/assets.h"
#include "screen/palette.h"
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

// The window icon: the star of the art, dark blue transparent.
void SetIcon(SDL_Window* window, const PictureLists& lists) {
  const Picture* icon = lists.icon.width > 0 ? &lists.icon : FindAsset("icon", 1);
  if (!icon || icon->width <= 0) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < icon->height; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < icon->width; ++x) {
      const uint8_t c = icon->At(x, y) & 15;
      row[4 * x + 0] = kPalette[c].r;
      row[4 * x + 1] = kPalette[c].g;
      row[4 * x + 2] = kPalette[c].b;
      row[4 * x + 3] = c == kMaskColour ? 0 : 255;
    }
  }
  SDL_UnlockSurface(s);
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

}  // namespace

int RunWindow(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velmora: no display (" << SDL_GetError()
              << "): set DISPLAY or run under xvfb-run, or use --headless\n";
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
  Fonts fonts;
  if (!fonts.CheckAll()) {
    std::cerr << "velmora: " << fonts.error() << "\n";
    return 1;
  }

  // Borderless and as large as the desktop: the maximised window of the game.
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    std::cerr << "velmora: no display mode (" << SDL_GetError()
              << "): set DISPLAY or run under xvfb-run, or use --headless\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  sdl.window = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED_DISPLAY(0), SDL_WINDOWPOS_UNDEFINED_DISPLAY(0),
                                desktop.w, desktop.h,
                                SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_MAXIMIZED |
                                    SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!sdl.window) {
    std::cerr << "velmora: cannot open the window (" << SDL_GetError()
              << "): set DISPLAY or run under xvfb-run, or use --headless\n";
    return 1;
  }
  SDL_SetWindowPosition(sdl.window, 0, 0);
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    std::cerr << "velmora: cannot draw into the window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_ShowCursor(SDL_DISABLE);

  // The screen size the play area is centred on: the window's size in pixels.
  int width = desktop.w, height = desktop.h;
  SDL_GetRendererOutputSize(sdl.renderer, &width, &height);
  Host host;
  host.screen_width = width;
  host.screen_height = height;
  host.save_dir = options.save_dir;
  host.seed_base = options.seed;
  host.now_ms = NowMs;
  Generico game(std::move(host));
  game.Inicializar();
  SetIcon(sdl.window, game.pictures());

  Renderer renderer(sdl.renderer, fonts);
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  SDL_RenderPresent(sdl.renderer);
  SDL_ShowWindow(sdl.window);
  SDL_RaiseWindow(sdl.window);

  const int refresh = desktop.refresh_rate > 0 ? desktop.refresh_rate : 60;
  const uint64_t frame_ms = std::max<uint64_t>(1, static_cast<uint64_t>(1000 / refresh));
  constexpr uint64_t kMaxCatchUpMs = 250;  // after a stall the game goes on, it does not race
  constexpr int kMaxTicksPerPass = 2000;

  uint64_t next_tick = NowMs() + 1;  // Timer1's first tick, one interval after the load
  uint64_t next_frame = NowMs();
  bool text_input = false;
  bool running = true;
  bool exposed = true;                 // the window needs its picture again
  uint64_t drawn_revision = 0;         // the screen's revision the last frame showed
  while (running && !game.quit()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) {
        running = false;
      } else if (ev.type == SDL_WINDOWEVENT) {
        exposed = true;
      } else if (ev.type == SDL_KEYDOWN) {
        TypeIntoEntry(game, ev);
        const int code = VirtualKeyCode(ev.key.keysym.scancode, ev.key.keysym.sym);
        if (code >= 0) game.KeyDown(code);
      } else if (ev.type == SDL_TEXTINPUT) {
        TypeIntoEntry(game, ev);
      }
    }
    if (!running) break;

    // The ticks due for the time that has passed, at the interval each tick leaves.
    uint64_t now = NowMs();
    if (now > next_tick + kMaxCatchUpMs) next_tick = now - kMaxCatchUpMs;
    for (int n = 0; n < kMaxTicksPerPass && next_tick <= now && !game.quit(); ++n) {
      game.Tick();
      next_tick += static_cast<uint64_t>(game.timer_interval());
    }
    if (game.quit()) break;

    const bool want_text = game.screen().Escrita().enabled;
    if (want_text != text_input) {
      if (want_text) SDL_StartTextInput(); else SDL_StopTextInput();
      text_input = want_text;
    }

    // A frame when the screen has changed (an unchanged screen keeps the picture it shows).
    now = NowMs();
    const bool changed = exposed || game.screen().Revision() != drawn_revision;
    if (changed && now >= next_frame) {
      exposed = false;
      drawn_revision = game.screen().Revision();
      renderer.Draw(game.screen(), game.pictures());
      const uint64_t before = NowMs();
      SDL_RenderPresent(sdl.renderer);  // waits for the refresh when vsync is on
      const uint64_t after = NowMs();
      // With vsync the present paced the frame; without it, the next frame waits its turn.
      next_frame = after - before >= frame_ms / 2 ? after : std::max(next_frame + frame_ms, after);
      continue;
    }
    // Nothing due yet: sleep until the next tick or frame, or until an event comes.
    const uint64_t wake = changed ? std::min(next_tick, next_frame) : next_tick;
    now = NowMs();
    if (wake > now) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint64_t>(wake - now, 100)));
  }
  if (text_input) SDL_StopTextInput();
  return 0;
}

}  // namespace velmora::platform
