/*
 * Held keys share one due time, which a press restarts and a release leaves alone.
 */
#include "driver/walk_pacer.h"

#include <algorithm>

namespace velmora::driver {

void WalkPacer::Press(int code, uint64_t now_ms) {
  Release(code);
  held_.push_back(code);
  next_ = now_ms + kStepMs;
}

void WalkPacer::Release(int code) { held_.erase(std::remove(held_.begin(), held_.end(), code), held_.end()); }

int WalkPacer::Due(uint64_t now_ms) {
  if (held_.empty() || next_ > now_ms) return 0;
  // Due at 140: asked at 150, next is 280; at 300, 440.
  next_ = next_ + kStepMs > now_ms ? next_ + kStepMs : now_ms + kStepMs;
  return held_.back();
}

}  // namespace velmora::driver
