// The browser's real-time loop: the desktop loop's rules (game time from the clock, a stall
// counted as at most 100 ms, the ticks due in game time at the interval each tick leaves, a
// frame only when the screen has changed) on a canvas of the page. The loop sleeps between
// passes through Asyncify, so it reads as the desktop's: a frame waits for the browser's next
// refresh, an idle game waits for an event.
#include "platform/web/loop.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/state_json.h"
#include "platform/icon.h"
#include "platform/input.h"
#include "platform/pacing.h"
#include "platform/platform.h"
#include "platform/web/page.h"
#include "screen/assets.h"

namespace velmora::platform::web {

namespace {

using Clock = std::chrono::steady_clock;

uint64_t NowMs() {
  static const Clock::time_point start = Clock::now();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

constexpr int kMaxTicksPerPass = 2000;
constexpr uint64_t kMaxSleepMs = 50;
constexpr uint64_t kMaxRestMs = 1000;  // at rest with no controller: only an event moves the game
constexpr int kRefreshHz = 60;  // the browser paces frames to the display; this only spaces them

const Generico* g_game = nullptr;  // for velmora_state, while the loop runs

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

// The page's icon: the window icon's star, dark blue transparent, at its own size.
void SetFavicon(const PictureLists& lists) {
  const Picture* icon = lists.icon.width > 0 ? &lists.icon : FindAsset("icon", 1);
  if (!icon || icon->width <= 0) return;
  const std::vector<uint8_t> rgba = IconRgba(*icon, icon->width);
  velmora_set_favicon(rgba.data(), icon->width);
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

int RunPage(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velmora: the browser gave no canvas to draw on (" << SDL_GetError() << ")\n";
    return 1;
  }
  SdlSession sdl;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the browser's gamepads, when it has any
  Fonts fonts;
  if (!fonts.CheckAll()) {
    std::cerr << "velmora: " << fonts.error() << "\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  int scale = options.scale > 0 ? options.scale : velmora_fit_factor();
  sdl.window = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kPlayWidth * scale,
                                kPlayHeight * scale, 0);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
  if (!sdl.renderer && sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    std::cerr << "velmora: cannot draw on the canvas (" << SDL_GetError() << "): the browser needs WebGL\n";
    return 1;
  }
  velmora_fit_canvas(scale);

  // The canvas is the play area itself: the game's screen is 640 x 480 at every factor.
  Host host;
  host.screen_width = kPlayWidth;
  host.screen_height = kPlayHeight;
  host.save_dir = options.save_dir;
  host.seed_base = options.seed;
  host.now_ms = NowMs;
  Generico game(std::move(host));
  game.Inicializar();
  g_game = &game;
  SetFavicon(game.pictures());

  Renderer renderer(sdl.renderer, fonts);
  Input input;
  FramePacer pacer(kRefreshHz);
  GameTimer timer(NowMs());
  bool resting = false;
  bool text_input = false;
  bool exposed = true;
  bool first_frame = true;
  uint64_t drawn_revision = 0;
  std::vector<Action> actions;
  SDL_StopTextInput();
  while (!game.quit()) {
    actions.clear();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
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
    input.Repeat(NowMs(), &actions);
    for (const Action& a : actions) {
      switch (a.kind) {
        case Action::GameKey: game.KeyDown(a.code); break;
        case Action::ToggleFullscreen: velmora_toggle_fullscreen(); break;
        case Action::Screenshot: break;  // the browser's own key (F12 is kept by the page)
      }
    }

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

    // A new factor when the page has grown or shrunk (or gone full screen).
    const int fit = options.scale > 0 ? options.scale : velmora_fit_factor();
    if (fit != scale) {
      scale = fit;
      SDL_SetWindowSize(sdl.window, kPlayWidth * scale, kPlayHeight * scale);
      velmora_fit_canvas(scale);
      exposed = true;
    }

    uint64_t now = NowMs();
    const bool changed = exposed || game.screen().Revision() != drawn_revision;
    if (changed && pacer.Due(now)) {
      exposed = false;
      drawn_revision = game.screen().Revision();
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(sdl.renderer, &w, &h);
      renderer.set_placement(PlaceOn(kPlayWidth, kPlayHeight, w, h, scale));
      renderer.Draw(game.screen(), game.pictures());
      const uint64_t before = NowMs();
      SDL_RenderPresent(sdl.renderer);
      if (first_frame) velmora_first_frame();
      first_frame = false;
      velmora_next_frame();  // the browser shows the canvas at its next refresh
      pacer.Presented(before, NowMs());
      continue;
    }
    // Nothing due yet: sleep until the next tick, frame or controller repeat, or an event; at
    // rest, until an event alone. The page wakes the loop for every key, resize and focus
    // change; a controller's buttons are only seen by looking, so with one plugged in the
    // loop looks every 50 ms.
    now = NowMs();
    resting = game.AtRest();
    const uint64_t longest = resting && input.controller_count() == 0 ? kMaxRestMs : kMaxSleepMs;
    uint64_t wake = resting ? now + longest : now + timer.RealMsUntilTick(speed);
    if (changed) wake = std::min(wake, pacer.next());
    wake = std::min(wake, input.next_repeat());
    velmora_wait(static_cast<int>(wake > now ? std::min(wake - now, longest) : 0));
  }
  g_game = nullptr;
  if (text_input) SDL_StopTextInput();
  velmora_ended();
  return 0;
}

}  // namespace velmora::platform::web

// The game's state and its world grid as the automation protocol's `state` and `world`
// answers give them, for the page's tests; each valid until the next call.
namespace {

const char* Answer(void (*write)(velmora::JsonWriter&, const velmora::Generico&)) {
  static std::string answer;
  if (!velmora::platform::web::g_game) return "null";
  std::ostringstream out;
  {
    velmora::JsonWriter json(out);
    json.BeginObject();
    write(json, *velmora::platform::web::g_game);
    json.EndObject();
  }
  answer = out.str();
  return answer.c_str();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_state() { return Answer(velmora::headless::WriteStateMembers); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_world() { return Answer(velmora::headless::WriteWorldMembers); }
