// The real-time loop's clocks, apart from SDL so they can be tested on a made-up clock.
//
// GameTimer: game time follows a monotonic real clock, `speed` times as fast (4 while Tab is
// held); a real step longer than kMaxStepMs (the loop did not run: a dragged window, a
// suspended machine) counts as kMaxStepMs, so the game goes on where it stood instead of
// racing through the lost time. Ticks fall due in game time, each one the interval the
// previous tick left after it (1 ms, or a script's delay), so Tab shortens the delays too.
//
// FramePacer: one frame per display refresh. Where the present waits for the refresh (vsync)
// it paces the frames itself; where it returns at once, the pacer spaces frames out.
#pragma once

#include <cstdint>

namespace velmora::driver {

class GameTimer {
 public:
  static constexpr uint64_t kMaxStepMs = 100;     // longest real step counted in full
  static constexpr uint64_t kMaxBacklogMs = 250;  // ticks further behind than this are dropped

  explicit GameTimer(uint64_t real_now_ms) : real_(real_now_ms) {}

  // Game time moves on to the real time `real_now_ms`. A real clock that goes back is ignored.
  void Advance(uint64_t real_now_ms, int speed);
  uint64_t now() const { return game_; }
  // Real milliseconds dropped by stalls so far.
  uint64_t dropped_ms() const { return dropped_; }

  // The game was at rest (Generico::AtRest) up to `real_now_ms`: that time is not made up in
  // ticks, which would have changed nothing; the next tick falls due one millisecond on.
  void Rest(uint64_t real_now_ms);

  // A tick is due at the current game time.
  bool Due() const { return next_tick_ <= game_; }
  // At rest every tick falls due a millisecond after the one before: how many are due now.
  uint64_t DueAtRest() const { return Due() ? game_ - next_tick_ + 1 : 0; }
  // `count` of those were counted at rest (not run).
  void TickedAtRest(uint64_t count) { next_tick_ += count; }
  // The due tick ran and left `interval_ms` until the next one.
  void Ticked(int interval_ms);
  // Real milliseconds until the next tick falls due at `speed` (0 when it is due).
  uint64_t RealMsUntilTick(int speed) const;

 private:
  uint64_t real_;
  uint64_t game_ = 0;
  uint64_t next_tick_ = 1;  // the first tick one interval after the start
  uint64_t dropped_ = 0;
};

class FramePacer {
 public:
  explicit FramePacer(int refresh_hz);
  uint64_t frame_ms() const { return frame_ms_; }
  bool Due(uint64_t now_ms) const { return now_ms >= next_; }
  uint64_t next() const { return next_; }
  // A frame was presented: the present was called at `before` and returned at `after`.
  void Presented(uint64_t before_ms, uint64_t after_ms);
  // The last present waited for the display.
  bool paced_by_display() const { return paced_by_display_; }

 private:
  uint64_t frame_ms_;
  uint64_t next_ = 0;
  bool paced_by_display_ = false;
};

}  // namespace velmora::driver
