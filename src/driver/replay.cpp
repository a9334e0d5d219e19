#include "driver/replay.h"

namespace velmora::driver {

std::vector<ReplayCursor::TimedKey> ReplayCursor::Flatten() const {
  std::vector<TimedKey> keys;
  uint64_t at = 0;
  for (const RecordedStep& s : recording_.steps) {
    if (s.is_key) {
      keys.push_back(TimedKey{at, s.code});
    } else {
      at += static_cast<uint64_t>(s.ms);
    }
  }
  return keys;
}

void ReplayCursor::KeysBefore(uint64_t next_due_ms, std::vector<int>* keys) {
  while (next_ < keys_.size() && keys_[next_].ms < next_due_ms) keys->push_back(keys_[next_++].code);
}

uint64_t ReplayCursor::next_key_ms() const { return finished() ? UINT64_MAX : keys_[next_].ms; }

}  // namespace velmora::driver
