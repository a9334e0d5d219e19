#include "driver/pacing.h"

#include <algorithm>

namespace velmora::driver {

void GameTimer::Advance(uint64_t real_now_ms, int speed) {
  if (real_now_ms <= real_) return;
  uint64_t step = real_now_ms - real_;
  real_ = real_now_ms;
  if (step > kMaxStepMs) {
    dropped_ += step - kMaxStepMs;
    step = kMaxStepMs;
  }
  game_ += step * static_cast<uint64_t>(std::max(speed, 1));
  // Ticks that could not keep up (a tick that took long) are not raced through either.
  if (game_ > next_tick_ + kMaxBacklogMs) next_tick_ = game_ - kMaxBacklogMs;
}

void GameTimer::Rest(uint64_t real_now_ms) {
  real_ = std::max(real_, real_now_ms);
  next_tick_ = std::max(next_tick_, game_ + 1);
}

void GameTimer::Ticked(int interval_ms) { next_tick_ += static_cast<uint64_t>(std::max(interval_ms, 1)); }

uint64_t GameTimer::RealMsUntilTick(int speed) const {
  if (next_tick_ <= game_) return 0;
  const uint64_t s = static_cast<uint64_t>(std::max(speed, 1));
  return (next_tick_ - game_ + s - 1) / s;
}

FramePacer::FramePacer(int refresh_hz)
    : frame_ms_(static_cast<uint64_t>(std::max(1, 1000 / (refresh_hz > 0 ? refresh_hz : 60)))) {}

void FramePacer::Presented(uint64_t before_ms, uint64_t after_ms) {
  // A present that took half a frame or more waited for the refresh: the display paces.
  paced_by_display_ = after_ms - before_ms >= frame_ms_ / 2 && frame_ms_ >= 2;
  if (paced_by_display_) {
    next_ = after_ms;
  } else if (next_ + frame_ms_ >= before_ms) {
    next_ += frame_ms_;  // on time: keep the cadence
  } else {
    next_ = before_ms + frame_ms_;  // the first frame after a pause starts the cadence again
  }
}

}  // namespace velmora::driver
