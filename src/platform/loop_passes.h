// What the browser page's real-time loop (web/loop.cpp) does on every pass, as the window's
// loop does it (window.cpp): the events turned into actions, the player's keys handed to the
// live clock, the ticks due on it, the platform's text input following the entry box, whether
// the screen needs a frame, and how long the loop may sleep.
#pragma once

#include <cstdint>
#include <vector>

#include "driver/live_clock.h"
#include "platform/input.h"
#include "shell/generico.h"

namespace velmora::platform {

// A monotonic clock in milliseconds since its first call.
uint64_t LoopNowMs();

class LoopPasses {
 public:
  LoopPasses(Generico& game, driver::LiveClock& clock) : game_(game), clock_(clock) {}
  ~LoopPasses();
  LoopPasses(const LoopPasses&) = delete;
  LoopPasses& operator=(const LoopPasses&) = delete;

  // The events since the last pass and the controller and walking repeats that are due: the
  // player's keys go to the clock, in order; the platform's own actions (full screen,
  // screenshot) are left in *platform. False when the window was closed.
  bool TakeEvents(std::vector<Action>* platform);
  // The ticks due in game time, at the interval each tick leaves (counted, not run, while the
  // game is at rest).
  void RunDueTicks();
  // The platform's text input is on while the entry box takes text.
  void FollowTextEntry();

  // The screen has changed since the last frame, or the output needs its picture again.
  bool Changed() const { return exposed_ || game_.screen().Revision() != drawn_revision_; }
  void Expose() { exposed_ = true; }
  // A frame of the screen as it is now is being drawn.
  void Drawn() {
    exposed_ = false;
    drawn_revision_ = game_.screen().Revision();
  }

  // Nothing is due: the milliseconds to sleep until the next tick, the next frame `next_frame`
  // (when the screen has changed) or the next repeat, or an event; at rest, when only a key
  // can move the game on, until an event alone. At most `longest` (`longest_at_rest` at rest).
  uint64_t SleepMs(bool changed, uint64_t next_frame, uint64_t longest, uint64_t longest_at_rest);

  Input& input() { return input_; }

 private:
  Generico& game_;
  Input input_;
  driver::LiveClock& clock_;
  std::vector<Action> actions_;
  int speed_ = 1;                // the game clock's factor of this pass
  bool text_input_ = false;      // the platform's text input is on
  bool exposed_ = true;          // the output needs its picture again
  uint64_t drawn_revision_ = 0;  // the screen's revision the last frame showed
};

}  // namespace velmora::platform
