// The pace of a held arrow key, the game's own and the same on every machine: a walking step
// at once on the press (the press itself is the key event that walks), then one every
// kStepMs for as long as the key is held, whatever the keyboard's repeat rate. The driver
// gives it the presses and releases of the walking keys (never the platform's repeats, which
// still move menus and the number entry) and asks on its clock which walking step is due.
//
// With several arrows held, the one pressed last walks; let go, the one held before it goes on
// at the same cadence.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora::driver {

class WalkPacer {
 public:
  static constexpr uint64_t kStepMs = 140;  // about seven cells a second

  // The key `code` went down at `now_ms` (a press, not a repeat): it walks from now on, its
  // next step kStepMs later.
  void Press(int code, uint64_t now_ms);
  // The key `code` went up.
  void Release(int code);
  // Every key counts as let go (the window lost the keyboard).
  void ReleaseAll() { held_.clear(); }

  // The key whose walking step falls due by `now_ms`, or 0: one step a call at most, so a
  // late driver gets one step, not a burst of the ones it missed.
  int Due(uint64_t now_ms);
  // When the next step falls due; UINT64_MAX while no key is held.
  uint64_t next() const { return held_.empty() ? UINT64_MAX : next_; }

 private:
  std::vector<int> held_;  // in press order: the last one walks
  uint64_t next_ = 0;
};

}  // namespace velmora::driver
