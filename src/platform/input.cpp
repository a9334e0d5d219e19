/*
 * Turns SDL events into a list of actions and hands key actions on to the game. Handle deals with
 * what arrives as an event, while Repeat adds what falls due through time alone. Controller state
 * sits in pads_, one entry per SDL instance id, and D-pad and stick events both end in Update,
 * which settles on one held direction per pad. Keyboard arrows go through walk_ instead, so the
 * two sources keep separate timers, and next_repeat reports the earlier one.
 */
#include "platform/input.h"

#include <cstdlib>

#include "platform/key_codes.h"
#include "shell/generico.h"

namespace velmora::platform {

namespace {

// Indexed by Input::Direction, so the order has to stay up, down, left, right to match kUp = 0 to
// kRight = 3.
constexpr int kArrowCode[4] = {keys::kUp, keys::kDown, keys::kLeft, keys::kRight};

void Emit(std::vector<Action>* out, Action::Kind kind, int code = 0) { out->push_back(Action{kind, code}); }

}  // namespace

bool KeyOfAction(const Action& a, driver::KeyEvent* key) {
  switch (a.kind) {
    case Action::GameKey: *key = {driver::KeyKind::Press, a.code}; return true;
    case Action::KeyRepeat: *key = {driver::KeyKind::Repeat, a.code}; return true;
    case Action::Walk: *key = {driver::KeyKind::Walk, a.code}; return true;
    case Action::ToggleFullscreen:
    case Action::Screenshot: return false;
  }
  return false;
}

bool GiveToGame(const Action& a, Generico& game) {
  driver::KeyEvent key;
  if (!KeyOfAction(a, &key)) return false;
  driver::GiveKey(game, key.kind, key.code);
  return true;
}

KeyUse UseOfKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return KeyUse::ToggleFullscreen;
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT))
    return KeyUse::ToggleFullscreen;
  if (key.sym == SDLK_F12) return KeyUse::Screenshot;
  if (key.sym == SDLK_TAB) return KeyUse::FastClock;
  return KeyUse::Game;
}

Input::~Input() {
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void Input::Open(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_GameController* c = SDL_GameControllerOpen(device_index);
  if (!c) return;
  // A device index shifts as controllers come and go, so the pad is filed under its instance id,
  // which the later button, axis and removal events carry.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (pads_.count(id)) {  // already open (SDL may announce a controller twice)
    SDL_GameControllerClose(c);
    return;
  }
  pads_[id].controller = c;
}

// The current stick direction picks the threshold: at a reach of 12000 a stick at kNone stays
// there (below 16000), while one already engaged keeps its hold (not below 10000). The longer axis
// gives the direction, and a tie goes to the vertical one.
int Input::StickDirection(const Pad& pad) {
  const int ax = std::abs(pad.stick_x), ay = std::abs(pad.stick_y);
  const int reach = ax > ay ? ax : ay;
  if (reach < (pad.stick == kNone ? kStickEngage : kStickRelease)) return kNone;
  if (ax > ay) return pad.stick_x < 0 ? kLeft : kRight;
  return pad.stick_y < 0 ? kUp : kDown;
}

// Picks the newest D-pad press if it is still down, else the first D-pad direction that is, else
// the stick. With left held and up pressed after it, up wins, and letting go of up returns to
// left. A change to a new direction sends its key at once and starts the 250 ms delay afresh.
void Input::Update(Pad& pad, uint64_t now_ms, std::vector<Action>* out) {
  pad.stick = StickDirection(pad);
  int want = kNone;
  if (pad.last_dpad != kNone && pad.dpad[pad.last_dpad]) {
    want = pad.last_dpad;
  } else {
    for (int d = 0; d < 4 && want == kNone; ++d)
      if (pad.dpad[d]) want = d;
    if (want == kNone) want = pad.stick;
  }
  // A moving stick sends a stream of axis events; without this test each one would send another
  // key and push the next repeat back.
  if (want == pad.held) return;
  pad.held = want;
  if (want == kNone) return;
  Emit(out, Action::GameKey, kArrowCode[want]);
  pad.next = now_ms + kPadRepeatDelayMs;
}

int Input::GameCode(const SDL_Keysym& key) const {
  const int code = VirtualKeyCode(key.scancode, key.sym);
  return bindings_ && code >= 0 ? bindings_->Translate(code) : code;
}

void Input::Handle(const SDL_Event& ev, uint64_t now_ms, std::vector<Action>* out) {
  switch (ev.type) {
    case SDL_KEYDOWN: {
      switch (UseOfKey(ev.key.keysym)) {
        case KeyUse::ToggleFullscreen:
          // Keyboard repeats are dropped, or holding the key would flip the window mode back and
          // forth.
          if (!ev.key.repeat) Emit(out, Action::ToggleFullscreen);
          return;
        case KeyUse::Screenshot:
          if (!ev.key.repeat) Emit(out, Action::Screenshot);
          return;
        case KeyUse::FastClock: tab_held_ = true; return;
        case KeyUse::Game: break;
      }
      const int code = GameCode(ev.key.keysym);
      if (code < 0) return;
      if (!keys::IsArrow(code)) {
        Emit(out, Action::GameKey, code);
      } else if (ev.key.repeat) {
        Emit(out, Action::KeyRepeat, code);
      } else {
        Emit(out, Action::GameKey, code);
        walk_.Press(code, now_ms);
      }
      return;
    }
    case SDL_KEYUP:
      if (UseOfKey(ev.key.keysym) == KeyUse::FastClock) tab_held_ = false;
      walk_.Release(GameCode(ev.key.keysym));
      return;
    // Here `which` is a device index, whereas in the other controller events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: Open(ev.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(ev.cdevice.which);
      if (it == pads_.end()) return;
      if (it->second.controller) SDL_GameControllerClose(it->second.controller);
      pads_.erase(it);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(ev.cbutton.which);
      if (it == pads_.end()) return;
      Pad& pad = it->second;
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      int d = kNone;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          if (down) Emit(out, Action::GameKey, keys::kCtrl);
          return;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_START:
          if (down) Emit(out, Action::GameKey, keys::kSpace);
          return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: d = kUp; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: d = kDown; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: d = kLeft; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: d = kRight; break;
        default: return;
      }
      pad.dpad[d] = down;
      if (down) pad.last_dpad = d;
      Update(pad, now_ms, out);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(ev.caxis.which);
      if (it == pads_.end()) return;
      Pad& pad = it->second;
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.stick_x = ev.caxis.value;
      } else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.stick_y = ev.caxis.value;
      } else {
        return;
      }
      Update(pad, now_ms, out);
      return;
    }
    default: return;
  }
}

void Input::Repeat(uint64_t now_ms, std::vector<Action>* out) {
  for (auto& [id, pad] : pads_) {
    // With a repeat due at 1000, a pass at 1010 sets the next to 1040 and keeps the rhythm; a pass
    // at 1100 finds 1040 already past and sets 1140.
    if (pad.held == kNone || pad.next > now_ms) continue;
    Emit(out, Action::GameKey, kArrowCode[pad.held]);
    // A late loop gets one repeat, not a burst of the ones it missed.
    pad.next = pad.next + kPadRepeatMs > now_ms ? pad.next + kPadRepeatMs : now_ms + kPadRepeatMs;
  }
  // A code of 0 means that no walking step is due.
  if (const int code = walk_.Due(now_ms)) Emit(out, Action::Walk, code);
}

uint64_t Input::next_repeat() const {
  uint64_t next = walk_.next();
  for (const auto& [id, pad] : pads_)
    if (pad.held != kNone && pad.next < next) next = pad.next;
  return next;
}

// Clearing `held` stops the repeats without sending anything. A controller direction still pushed
// counts again only after a new event for it.
void Input::ReleaseAll() {
  tab_held_ = false;
  walk_.ReleaseAll();
  for (auto& [id, pad] : pads_) {
    for (bool& b : pad.dpad) b = false;
    pad.last_dpad = kNone;
    pad.stick_x = pad.stick_y = 0;
    pad.stick = kNone;
    pad.held = kNone;
  }
}

}  // namespace velmora::platform
