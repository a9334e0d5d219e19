// Input for the real-time loop: key events, game controllers (plugged in and out at any
// moment) and the platform's own shortcuts, turned into what the loop does with them.
//
// The game sees only virtual-key codes. Alt+Enter and F11 (switch between full screen and a
// window), F12 (a screenshot) and Tab (held: the game clock runs four times faster) belong to
// the platform layer and never reach the game's key handler.
//
// A held arrow key walks at the game's own pace (WalkPacer), not at the keyboard's repeat
// rate: its press is a key-down, then the pacer's walking steps follow while it is held. The
// keyboard's repeats of an arrow still reach the game as repeats, for menus and the number
// entry, but do not walk. Other keys' repeats reach the game as key-downs, as they always did.
//
// A controller gives the arrow codes from its D-pad and its left stick, repeated while held
// like the keyboard's key repeat; A (Cross) gives Ctrl; Start and Y (Triangle) give Space. The
// stick has a dead zone with hysteresis, so a stick at rest, or one that wears and rests a
// little off centre, never walks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "driver/replay.h"
#include "driver/walk_pacer.h"
#include "shell/bindings.h"

namespace velmora {
class Generico;
}

namespace velmora::platform {

struct Action {
  // GameKey: Generico::KeyDown; KeyRepeat: Generico::KeyRepeat (a keyboard repeat of an
  // arrow); Walk: Generico::WalkKey (the next step of a held arrow).
  enum Kind { GameKey, KeyRepeat, Walk, ToggleFullscreen, Screenshot };
  Kind kind = GameKey;
  int code = 0;  // the virtual-key code of GameKey, KeyRepeat and Walk
  bool operator==(const Action&) const = default;
};

// The key a key action gives the game; false for the platform's own actions.
bool KeyOfAction(const Action& a, driver::KeyEvent* key);
// Hands a key action to the game's key handler (KeyDown, KeyRepeat or WalkKey); false for
// the platform's own actions, which it leaves alone.
bool GiveToGame(const Action& a, Generico& game);

// What a key press is for.
enum class KeyUse { Game, ToggleFullscreen, Screenshot, FastClock };
KeyUse UseOfKey(const SDL_Keysym& key);

// The controller's timing and stick thresholds.
inline constexpr uint64_t kPadRepeatDelayMs = 250;  // first repeat of a held direction
inline constexpr uint64_t kPadRepeatMs = 40;        // then 25 a second
inline constexpr int kStickEngage = 16000;          // of 32767: a push past half way walks
inline constexpr int kStickRelease = 10000;         // and it walks until back under a third
inline constexpr int kFastClock = 4;                // game clock factor while Tab is held

class Input {
 public:
  Input() = default;
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // One SDL event at real time `now_ms`. Events that are not input are ignored.
  void Handle(const SDL_Event& ev, uint64_t now_ms, std::vector<Action>* out);
  // The repeats of held controller directions and the walking step of a held arrow key that
  // are due by `now_ms`, one each at most.
  void Repeat(uint64_t now_ms, std::vector<Action>* out);
  // When the next of those falls due; UINT64_MAX while no direction or arrow key is held.
  uint64_t next_repeat() const;
  // The game clock's factor: kFastClock while Tab is held, else 1.
  int clock_speed() const { return tab_held_ ? kFastClock : 1; }
  // The window lost the keyboard: Tab, every held arrow key and direction count as released.
  void ReleaseAll();
  // The keyboard's keys give the game keys these bindings give them (and a key bound to none
  // gives nothing); null, the default: each key gives its own virtual-key code. Controllers
  // give the game keys as they are.
  void set_bindings(const Bindings* bindings) { bindings_ = bindings; }
  size_t controller_count() const { return pads_.size(); }

 private:
  enum Direction { kNone = -1, kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
  struct Pad {
    SDL_GameController* controller = nullptr;
    bool dpad[4] = {false, false, false, false};
    int last_dpad = kNone;  // the D-pad direction pressed last wins while held
    int stick_x = 0, stick_y = 0;
    int stick = kNone;  // the stick's direction, with hysteresis
    int held = kNone;   // the direction that repeats
    uint64_t next = 0;  // its next repeat
  };
  static int StickDirection(const Pad& pad);
  void Update(Pad& pad, uint64_t now_ms, std::vector<Action>* out);
  void Open(int device_index);
  // The game key a key of the keyboard gives: its virtual-key code through the bindings; -1
  // for none.
  int GameCode(const SDL_Keysym& key) const;

  std::map<SDL_JoystickID, Pad> pads_;
  driver::WalkPacer walk_;  // the arrow keys held on the keyboard
  bool tab_held_ = false;
  const Bindings* bindings_ = nullptr;
};

}  // namespace velmora::platform
