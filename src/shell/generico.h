// The one object that owns the whole game for the whole run: the state, the screen, the
// picture lists, the random source. Two drivers move it on: the real-time loop of the
// platform layer and the virtual clock of the headless mode. Both call Tick() when a tick
// is due and KeyDown() for each key-down event, never at the same time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "screen/picture_lists.h"
#include "screen/screen.h"
#include "screen/text_layout.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace velmora {

// Virtual-key codes the game knows.
namespace keys {
inline constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
inline constexpr int kPad2 = 98, kPad4 = 100, kPad6 = 102, kPad8 = 104;
inline constexpr int kCtrl = 17, kSpace = 32;
// The arrows and the numeric keypad's 2, 4, 6, 8: the keys that walk.
constexpr bool IsArrow(int code) {
  return (code >= kLeft && code <= kDown) || code == kPad2 || code == kPad4 || code == kPad6 || code == kPad8;
}
}  // namespace keys

// What the status panel showed after its last refresh (party/status_panel.cpp): the refresh
// is left out while none of it has changed. `every_tick` makes it run on every tick of a
// quest as it once did (the tests compare both).
struct PanelShown {
  bool valid = false;
  bool every_tick = false;
  std::array<MemberRecord, 4> party{};
  int32_t gold = 0;
};

// What the game needs from whoever drives it.
struct Host {
  int screen_width = 640;  // the screen size `Centralizar` centres on
  int screen_height = 480;
  std::string save_dir = ".";        // where quest files are written and read
  uint64_t seed_base = 0;            // added to the clock when the random source is seeded
  std::function<uint64_t()> now_ms;  // a monotonic clock in milliseconds
  // The measures of the fonts the screen is drawn with, for the dialog's page layout; without
  // them (a game that is never drawn) each dialog text counts as one line at its place.
  TextMetrics* text_metrics = nullptr;
};

class Generico {
 public:
  explicit Generico(Host host);
  Generico(const Generico&) = delete;
  Generico& operator=(const Generico&) = delete;

  // Startup: builds every table, lays out the screen, starts the language choice.
  void Inicializar();
  // One tick of Timer1.
  void Tick();
  // One key-down event with the platform's virtual-key code.
  void KeyDown(int code);
  // A key-down event the platform repeats while the key is held. A repeated arrow moves a
  // menu, the number entry and the target frame as a press does but never walks (a held
  // arrow walks at the game's own pace, WalkKey); any other key is taken as KeyDown takes it.
  void KeyRepeat(int code);
  // The next walking step of an arrow key held down (driver/walk_pacer.h): the walking request
  // alone, as a press records it; menus and the other steps are left alone.
  void WalkKey(int code);
  // At rest: no script runs or the running one stands on a wait, no walking request is
  // pending, and the last tick has cleared the action latch and the delay. A tick at rest
  // changes nothing (only a key moves the game on), so a real-time driver may sleep until the
  // next event instead of waking for every tick.
  bool AtRest() const;

  GameState& state() { return *state_; }
  const GameState& state() const { return *state_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  PictureLists& pictures() { return pictures_; }
  const PictureLists& pictures() const { return pictures_; }
  Random& random() { return random_; }
  const Host& host() const { return host_; }

  // Re-seeds the random source from the clock (startup and the script's draw step).
  void SeedFromClock();

  // The timer interval in milliseconds: 1, or the delay a script step asked for.
  int timer_interval() const { return timer_interval_; }
  void set_timer_interval(int ms) { timer_interval_ = ms < 1 ? 1 : ms; }
  // Set by the script's quit step: the program ends.
  bool quit() const { return quit_; }
  void RequestQuit() { quit_ = true; }
  uint64_t ticks() const { return ticks_; }
  // `n` ticks at rest that a driver counted without running them (they would change nothing).
  void CountTicksAtRest(uint64_t n) { ticks_ += n; }
  PanelShown& panel_shown() { return panel_shown_; }

 private:
  Host host_;
  std::unique_ptr<GameState> state_;
  Screen screen_;
  PictureLists pictures_;
  Random random_;
  int timer_interval_ = 1;
  bool quit_ = false;
  uint64_t ticks_ = 0;
  PanelShown panel_shown_;
};

}  // namespace velmora
