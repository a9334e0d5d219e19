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

#include "driver/pacing.h"
#include "driver/presentation.h"
#include "driver/text_entry.h"
#include "headless/state_json.h"
#include "platform/icon.h"
#include "platform/input.h"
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

// The real-time loop of the game on the page: the desktop loop's passes (events, actions, due
// ticks, entry box, draw or sleep), the canvas following the page's size.
class PageLoop {
 public:
  PageLoop(const WindowOptions& options, PageSession& session, Fonts& fonts, Generico& game)
      : options_(options), session_(session), game_(game), renderer_(session.renderer, fonts), pacer_(kRefreshHz),
        timer_(NowMs()) {}
  ~PageLoop() {
    if (text_input_) SDL_StopTextInput();
  }
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Until the game's quit step.
  void Run() {
    while (!game_.quit()) {
      TakeEvents();
      CarryOutActions();
      RunDueTicks();
      if (game_.quit()) return;
      FollowTextEntry();
      FollowPageSize();
      const bool changed = exposed_ || game_.screen().Revision() != drawn_revision_;
      if (changed && pacer_.Due(NowMs())) {
        DrawFrame();
        continue;
      }
      Sleep(changed);
    }
  }

 private:
  void TakeEvents() {
    actions_.clear();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_WINDOWEVENT:
          exposed_ = true;
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
          break;
        case SDL_TEXTINPUT: driver::TypeIntoEntry(game_.screen(), ev.text.text); break;
        case SDL_KEYDOWN:
          // The entry box takes Backspace too; the key handler still sees every game key.
          if (UseOfKey(ev.key.keysym) == KeyUse::Game && ev.key.keysym.sym == SDLK_BACKSPACE)
            driver::EraseFromEntry(game_.screen());
          input_.Handle(ev, NowMs(), &actions_);
          break;
        default: input_.Handle(ev, NowMs(), &actions_); break;
      }
    }
    input_.Repeat(NowMs(), &actions_);
  }

  void CarryOutActions() {
    for (const Action& a : actions_) {
      if (GiveToGame(a, game_)) continue;
      switch (a.kind) {
        case Action::GameKey:
        case Action::KeyRepeat:
        case Action::Walk: break;  // the game's, above
        case Action::ToggleFullscreen: velmora_toggle_fullscreen(); break;
        case Action::Screenshot: break;  // F12 is the browser's (the page keeps it from the game)
      }
    }
  }

  // The ticks due in game time, at the interval each tick leaves. While the game was at rest
  // the loop slept until an event came; that time is not made up.
  void RunDueTicks() {
    speed_ = input_.clock_speed();
    if (resting_) timer_.Rest(NowMs());
    resting_ = false;
    timer_.Advance(NowMs(), speed_);
    for (int n = 0; n < kMaxTicksPerPass && timer_.Due() && !game_.quit(); ++n) {
      game_.Tick();
      timer_.Ticked(game_.timer_interval());
    }
  }

  // The browser's text input is on while the entry box takes text.
  void FollowTextEntry() {
    const bool want_text = game_.screen().Escrita().enabled;
    if (want_text == text_input_) return;
    if (want_text) SDL_StartTextInput(); else SDL_StopTextInput();
    text_input_ = want_text;
  }

  // A new factor when the page has grown or shrunk (or gone full screen).
  void FollowPageSize() {
    const int fit = options_.scale > 0 ? options_.scale : velmora_fit_factor();
    if (fit == session_.scale) return;
    session_.scale = fit;
    SDL_SetWindowSize(session_.window, driver::kPlayWidth * fit, driver::kPlayHeight * fit);
    velmora_fit_canvas(fit);
    exposed_ = true;
  }

  // A frame of the changed screen; the browser shows it at its next refresh.
  void DrawFrame() {
    exposed_ = false;
    drawn_revision_ = game_.screen().Revision();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(session_.renderer, &w, &h);
    renderer_.set_placement(driver::PlaceOn(driver::kPlayWidth, driver::kPlayHeight, w, h, session_.scale));
    renderer_.Draw(game_.screen(), game_.pictures());
    const uint64_t before = NowMs();
    SDL_RenderPresent(session_.renderer);
    if (first_frame_) velmora_first_frame();
    first_frame_ = false;
    velmora_next_frame();
    pacer_.Presented(before, NowMs());
  }

  // Nothing due yet: sleeps until the next tick, frame or controller repeat, or an event; at
  // rest, until an event alone. The page wakes the loop for every key, resize and focus
  // change; a controller's buttons are only seen by looking, so with one plugged in the loop
  // looks every 50 ms.
  void Sleep(bool changed) {
    const uint64_t now = NowMs();
    resting_ = game_.AtRest();
    const uint64_t longest = resting_ && input_.controller_count() == 0 ? kMaxRestMs : kMaxSleepMs;
    uint64_t wake = resting_ ? now + longest : now + timer_.RealMsUntilTick(speed_);
    if (changed) wake = std::min(wake, pacer_.next());
    wake = std::min(wake, input_.next_repeat());
    velmora_wait(static_cast<int>(wake > now ? std::min(wake - now, longest) : 0));
  }

  const WindowOptions& options_;
  PageSession& session_;
  Generico& game_;
  Renderer renderer_;
  Input input_;
  driver::FramePacer pacer_;
  driver::GameTimer timer_;
  std::vector<Action> actions_;
  int speed_ = 1;                // the game clock's factor of this pass
  bool resting_ = false;         // the game was at rest when the loop last went to sleep
  bool text_input_ = false;      // the browser's text input is on
  bool exposed_ = true;          // the canvas needs its picture again
  bool first_frame_ = true;      // the page has not been told of a frame yet
  uint64_t drawn_revision_ = 0;  // the screen's revision the last frame showed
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
  session.window = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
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
  host.now_ms = NowMs;
  Generico game(std::move(host));
  game.Inicializar();
  SetFavicon(game.pictures());
  g_game = &game;
  {
    PageLoop loop(options, session, fonts, game);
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

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_state() { return Answer(velmora::headless::WriteStateMembers); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_world() { return Answer(velmora::headless::WriteWorldMembers); }
