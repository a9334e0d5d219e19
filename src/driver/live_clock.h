// The real-time loop's game side, apart from SDL: the player's keys in, the ticks due on the
// real clock run, a recording written as the game goes and a recording played back.
//
// Game time here is the clock of the ticks, the same as the headless virtual clock: each tick
// falls due the interval the previous one left after it, and while the game is at rest
// (Generico::AtRest) the ticks due are counted, not run (they would change nothing), so the
// game time goes on with the real clock. A tick that runs sees that time as the game's clock
// (the random source is seeded from it), and a key reaches the game at the time of the tick
// before it. So a session recorded here plays again headless, answer for answer, and one
// played back here goes as it was recorded.
#pragma once

#include <cstdint>
#include <memory>

#include "driver/pacing.h"
#include "driver/replay.h"
#include "shell/generico.h"

namespace velmora::driver {

class LiveClock {
 public:
  static constexpr int kMaxTicksPerPass = 2000;

  // `real_now_ms` is the real clock at the game's start.
  explicit LiveClock(uint64_t real_now_ms) : timer_(real_now_ms) {}

  // The game this clock drives; its Host's now_ms should be this clock's game_ms().
  void set_game(Generico* game) { game_ = game; }
  // Every key that reaches the game, and the time up to the end, go to `log`.
  void set_recorder(SessionLog* log) { recorder_ = log; }
  // Plays `recording` (kept alive by the caller): its keys reach the game at their times and
  // the player's keys are ignored until its end.
  void set_replay(const Recording* recording);

  // A key of the player's. False when it did not reach the game (a replay is playing).
  bool PlayerKey(KeyEvent key);
  // The real clock is at `real_now_ms` and the game clock runs `speed` times as fast: the ticks
  // due run (at most kMaxTicksPerPass), the replay's keys due reach the game. Returns early at
  // the end of a replay, so the game stands as it stood at the recording's end.
  void RunDue(uint64_t real_now_ms, int speed);
  // Real milliseconds until the next tick falls due at `speed`.
  uint64_t RealMsUntilTick(int speed) const { return timer_.RealMsUntilTick(speed); }
  // The session ends: the recording gets the time up to now.
  void Finish();

  // The game's clock: the time of the last tick that ran or was counted.
  uint64_t game_ms() const { return now_; }
  // A replay is playing (its keys are not all handed out, or its time has not all passed).
  bool replaying() const { return replay_ != nullptr; }

 private:
  void HandReplayKeys();
  void Key(KeyEvent key);

  GameTimer timer_;
  Generico* game_ = nullptr;
  SessionLog* recorder_ = nullptr;
  const Recording* replay_ = nullptr;
  std::unique_ptr<ReplayCursor> cursor_;
  uint64_t now_ = 0;       // the game time of the last tick
  uint64_t next_due_ = 1;  // when the next one falls due
};

}  // namespace velmora::driver
