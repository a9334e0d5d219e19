#include "driver/live_clock.h"

#include <algorithm>
#include <vector>

namespace velmora::driver {

void LiveClock::set_replay(const Recording* recording) {
  replay_ = recording;
  cursor_ = recording ? std::make_unique<ReplayCursor>(*recording) : nullptr;
}

void LiveClock::Key(KeyEvent key) {
  if (recorder_) recorder_->Key(now_, key);
  GiveKey(*game_, key.kind, key.code);
}

bool LiveClock::PlayerKey(KeyEvent key) {
  if (replay_) return false;
  Key(key);
  return true;
}

void LiveClock::HandReplayKeys() {
  if (!replay_) return;
  std::vector<KeyEvent> keys;
  cursor_->KeysBefore(next_due_, &keys);
  for (const KeyEvent& key : keys) Key(key);
  // Over once every key is handed out and every tick due in the time it covers has run.
  if (cursor_->finished() && next_due_ > static_cast<uint64_t>(replay_->total_ms)) set_replay(nullptr);
}

void LiveClock::RunDue(uint64_t real_now_ms, int speed) {
  timer_.Advance(real_now_ms, speed);
  for (int n = 0; n < kMaxTicksPerPass && !game_->quit(); ++n) {
    const bool replaying = replay_ != nullptr;
    HandReplayKeys();
    if (replaying && !replay_) return;  // the replay is over: the player's time begins
    if (!timer_.Due()) break;
    if (game_->AtRest()) {
      // Every tick due would change nothing: they are counted at once, up to a key of the
      // replay that comes before the last of them.
      uint64_t count = timer_.DueAtRest();
      if (replay_ && cursor_->next_key_ms() < next_due_ + count - 1)
        count = cursor_->next_key_ms() - next_due_ + 1;
      if (replay_ && cursor_->finished() && static_cast<uint64_t>(replay_->total_ms) >= next_due_)
        count = std::min<uint64_t>(count, static_cast<uint64_t>(replay_->total_ms) - next_due_ + 1);
      game_->CountTicksAtRest(count);
      timer_.TickedAtRest(count);
      now_ = next_due_ + count - 1;
      next_due_ = now_ + 1;
      continue;
    }
    now_ = next_due_;
    game_->Tick();
    next_due_ = now_ + static_cast<uint64_t>(game_->timer_interval());
    timer_.Ticked(game_->timer_interval());
  }
  HandReplayKeys();
  if (recorder_) recorder_->Tick(now_);
}

void LiveClock::Finish() {
  if (recorder_) recorder_->Finish(now_);
}

}  // namespace velmora::driver
