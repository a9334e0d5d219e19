/*
 * Turns a recording's run lengths into absolute game times, then hands its keys out in order as
 * the caller's next due tick passes them.
 */
#include "driver/replay.h"

#include "shell/generico.h"

namespace velmora::driver {

void GiveKey(Generico& game, KeyKind kind, int code) {
  switch (kind) {
    case KeyKind::Press: game.KeyDown(code); return;
    case KeyKind::Repeat: game.KeyRepeat(code); return;
    case KeyKind::Walk: game.WalkKey(code); return;
  }
}

std::string_view KeyKindWord(KeyKind kind) {
  switch (kind) {
    case KeyKind::Press: return "";
    case KeyKind::Repeat: return "repeat";
    case KeyKind::Walk: return "walk";
  }
  return "";
}

// Initializes keys_, so it relies on recording_ being declared first. Run 5, key, run 3, key gives
// times 5 and 8.
std::vector<ReplayCursor::TimedKey> ReplayCursor::Flatten() const {
  std::vector<TimedKey> keys;
  uint64_t at = 0;
  for (const RecordedStep& s : recording_.steps) {
    if (s.is_key) {
      keys.push_back(TimedKey{at, s.key});
    } else {
      at += static_cast<uint64_t>(s.ms);
    }
  }
  return keys;
}

// The comparison is strict: a key timed exactly at the due tick waits until that tick has run.
void ReplayCursor::KeysBefore(uint64_t next_due_ms, std::vector<KeyEvent>* keys) {
  while (next_ < keys_.size() && keys_[next_].ms < next_due_ms) keys->push_back(keys_[next_++].key);
}

uint64_t ReplayCursor::next_key_ms() const { return finished() ? UINT64_MAX : keys_[next_].ms; }

}  // namespace velmora::driver
