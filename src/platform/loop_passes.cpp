/*
 * Carries out the steps of one loop pass on a game and clock it does not own. TakeEvents drains
 * SDL's queue and passes the player's keys to the clock, RunDueTicks advances that clock, and
 * SleepMs works out how long the loop can wait. RunDueTicks belongs before SleepMs in a pass,
 * because it sets the speed_ with which SleepMs asks for the time to the next tick.
 */
#include "platform/loop_passes.h"

#include <algorithm>
#include <chrono>

#include "driver/text_entry.h"

namespace velmora::platform {

uint64_t LoopNowMs() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

LoopPasses::~LoopPasses() {
  if (text_input_) SDL_StopTextInput();
}

bool LoopPasses::TakeEvents(std::vector<Action>* platform) {
  actions_.clear();
  bool closed = false;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: closed = true; break;
      case SDL_WINDOWEVENT:
        exposed_ = true;
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: exposed_ = true; break;  // the renderer draws everything again
      case SDL_TEXTINPUT: driver::TypeIntoEntry(game_.screen(), ev.text.text); break;
      case SDL_KEYDOWN:
        // The entry box takes Backspace too; the key handler still sees every game key.
        if (UseOfKey(ev.key.keysym) == KeyUse::Game && ev.key.keysym.sym == SDLK_BACKSPACE)
          driver::EraseFromEntry(game_.screen());
        input_.Handle(ev, LoopNowMs(), &actions_);
        break;
      default: input_.Handle(ev, LoopNowMs(), &actions_); break;
    }
  }
  // The queue is emptied first, but keys gathered in a closing pass are dropped.
  if (closed) return false;
  // Repeats come after the events, so a direction released in this batch no longer repeats.
  input_.Repeat(LoopNowMs(), &actions_);
  for (const Action& a : actions_) {
    driver::KeyEvent key;
    if (KeyOfAction(a, &key))
      clock_.PlayerKey(key);
    else
      platform->push_back(a);
  }
  return true;
}

void LoopPasses::RunDueTicks() {
  speed_ = input_.clock_speed();
  clock_.RunDue(LoopNowMs(), speed_);
}

void LoopPasses::FollowTextEntry() {
  const bool want_text = game_.screen().Escrita().enabled;
  if (want_text == text_input_) return;
  if (want_text)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
  text_input_ = want_text;
}

uint64_t LoopPasses::SleepMs(bool changed, uint64_t next_frame, uint64_t longest, uint64_t longest_at_rest) {
  const uint64_t now = LoopNowMs();
  const bool resting = game_.AtRest();
  if (resting) longest = longest_at_rest;
  // At 1000 with a tick 30 ms away and a changed screen whose frame is due at 1016, the result is
  // 16, or 10 if `longest` is 10.
  uint64_t wake = resting ? now + longest : now + clock_.RealMsUntilTick(speed_);
  if (changed) wake = std::min(wake, next_frame);
  wake = std::min(wake, input_.next_repeat());
  // The test keeps the unsigned subtraction from wrapping when a frame or repeat is already
  // overdue.
  return wake > now ? std::min(wake - now, longest) : 0;
}

}  // namespace velmora::platform
