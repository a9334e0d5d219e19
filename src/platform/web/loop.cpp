// The browser's real-time loop: the desktop loop's rules (game time from the clock, a stall
// counted as at most 100 ms, the ticks due in game time at the interval each tick leaves, a
// frame only when the screen has changed) on a canvas of the page. The loop sleeps between
// passes through Asyncify, so it reads as the desktop's: a frame waits for the browser's next
// refresh, an idle game waits for an event.
#include "platform/web/loop.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/live_clock.h"
#include "driver/pacing.h"
#include "driver/presentation.h"
#include "headless/state_json.h"
#include "platform/icon.h"
#include "platform/input.h"
#include "platform/loop_passes.h"
#include "platform/platform.h"
#include "platform/web/page.h"
#include "screen/assets.h"

namespace velmora::platform::web {

namespace {

constexpr uint64_t kMaxSleepMs = 50;
constexpr uint64_t kMaxRestMs = 1000;  // at rest with no controller: only an event moves the game
constexpr int kRefreshHz = 60;         // the browser paces frames to the display; this only spaces them

const Generico* g_game = nullptr;  // for velmora_state, while the loop runs

// The page's icon: the window icon's star, dark blue transparent, at its own size.
void SetFavicon(const PictureLists& lists) {
  const Picture* icon = lists.icon.width > 0 ? &lists.icon : FindAsset("icon", 1);
  if (!icon || icon->width <= 0) return;
  const std::vector<uint8_t> rgba = IconRgba(*icon, icon->width);
  velmora_set_favicon(rgba.data(), icon->width);
}

// SDL from its start to its end: the canvas's window and what draws into it.
struct PageSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int scale = 1;  // the factor the canvas is drawn at
  ~PageSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The real-time loop of the game on the page: the window loop's passes, the canvas following
// the page's size.
class PageLoop {
 public:
  PageLoop(const WindowOptions& options, PageSession& session, Fonts& fonts, Generico& game,
           driver::LiveClock& clock)
      : options_(options),
        session_(session),
        game_(game),
        passes_(game, clock),
        renderer_(session.renderer, fonts),
        pacer_(kRefreshHz) {
    passes_.input().set_bindings(options.bindings);
  }
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Until the game's quit step.
  void Run() {
    while (!game_.quit()) {
      actions_.clear();
      passes_.TakeEvents(&actions_);  // the page has no window to close
      velmora_took_events();
      for (const Action& a : actions_)
        if (a.kind == Action::ToggleFullscreen) velmora_toggle_fullscreen();  // F12 stays the browser's
      passes_.RunDueTicks();
      if (game_.quit()) return;
      passes_.FollowTextEntry();
      FollowPageSize();
      const bool changed = passes_.Changed();
      if (changed && pacer_.Due(LoopNowMs())) {
        DrawFrame();
        continue;
      }
      // Nothing due yet. The page wakes the loop for every key, resize and focus change; a
      // controller's buttons are only seen by looking, so with one plugged in the loop looks
      // every 50 ms even at rest.
      const uint64_t at_rest = passes_.input().controller_count() == 0 ? kMaxRestMs : kMaxSleepMs;
      velmora_wait(static_cast<int>(passes_.SleepMs(changed, pacer_.next(), kMaxSleepMs, at_rest)));
    }
  }

 private:
  // A new factor when the page has grown or shrunk (or gone full screen).
  void FollowPageSize() {
    const int fit = options_.scale > 0 ? options_.scale : velmora_fit_factor();
    if (fit == session_.scale) return;
    session_.scale = fit;
    SDL_SetWindowSize(session_.window, driver::kPlayWidth * fit, driver::kPlayHeight * fit);
    velmora_fit_canvas(fit);
    passes_.Expose();
  }

  // A frame of the changed screen; the browser shows it at its next refresh.
  void DrawFrame() {
    passes_.Drawn();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(session_.renderer, &w, &h);
    renderer_.set_placement(driver::PlaceOn(driver::kPlayWidth, driver::kPlayHeight, w, h, session_.scale));
    renderer_.Draw(game_.screen(), game_.pictures());
    const uint64_t before = LoopNowMs();
    SDL_RenderPresent(session_.renderer);
    if (first_frame_) velmora_first_frame();
    first_frame_ = false;
    velmora_next_frame();
    pacer_.Presented(before, LoopNowMs());
  }

  const WindowOptions& options_;
  PageSession& session_;
  Generico& game_;
  LoopPasses passes_;
  Renderer renderer_;
  driver::FramePacer pacer_;
  std::vector<Action> actions_;  // the platform's actions of this pass
  bool first_frame_ = true;      // the page has not been told of a frame yet
};

}  // namespace

int RunPage(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velmora: the browser gave no canvas to draw on (" << SDL_GetError() << ")\n";
    return 1;
  }
  PageSession session;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the browser's gamepads, when it has any
  Fonts fonts;
  if (!fonts.CheckAll()) {
    std::cerr << "velmora: " << fonts.error() << "\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  session.scale = options.scale > 0 ? options.scale : velmora_fit_factor();
  session.window =
      SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       driver::kPlayWidth * session.scale, driver::kPlayHeight * session.scale, 0);
  if (session.window) session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_ACCELERATED);
  if (session.window && !session.renderer)
    session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
  if (!session.renderer) {
    std::cerr << "velmora: cannot draw on the canvas (" << SDL_GetError() << "): the browser needs WebGL\n";
    return 1;
  }
  velmora_fit_canvas(session.scale);
  SDL_StopTextInput();

  // The canvas is the play area itself: the game's screen is 640 x 480 at every factor.
  Host host;
  host.screen_width = driver::kPlayWidth;
  host.screen_height = driver::kPlayHeight;
  host.save_dir = options.save_dir;
  host.seed_base = options.seed;
  driver::LiveClock clock(LoopNowMs());
  host.now_ms = [&clock] { return clock.game_ms(); };
  FontMetrics metrics(fonts);  // the dialog pages are laid out with the fonts the page draws with
  host.text_metrics = &metrics;
  Generico game(std::move(host));
  clock.set_game(&game);
  game.Inicializar();
  SetFavicon(game.pictures());
  g_game = &game;
  {
    PageLoop loop(options, session, fonts, game, clock);
    loop.Run();
  }
  g_game = nullptr;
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

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_state() {
  return Answer(velmora::headless::WriteStateMembers);
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_world() {
  return Answer(velmora::headless::WriteWorldMembers);
}
