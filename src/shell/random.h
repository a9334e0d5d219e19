// The game's uniform random source: numbers in [0, 1), re-seedable from a clock value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace velmora {

class Random {
 public:
  void Seed(uint64_t seed) {
    state_ = seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull;
    if (state_ == 0) state_ = 1;
    for (int i = 0; i < 4; ++i) Next64();
  }
  // Uniform in [0, 1).
  double Uniform() {
    if (!pinned_.empty()) {
      const double v = pinned_.front();
      pinned_.pop_front();
      return v;
    }
    return static_cast<double>(Next64() >> 11) * (1.0 / 9007199254740992.0);
  }
  // For tests: the next draws give these values, in order, before the generator goes on.
  // Seeding does not drop them.
  void PinNext(std::initializer_list<double> values) { pinned_.insert(pinned_.end(), values); }
  size_t PinnedLeft() const { return pinned_.size(); }
  // A whole number drawn uniformly in lo..hi (both included).
  int Between(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }

 private:
  uint64_t Next64() {  // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  uint64_t state_ = 1;
  std::deque<double> pinned_;
};

}  // namespace velmora
