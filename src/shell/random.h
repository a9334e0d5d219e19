// The game's uniform random source: numbers in [0, 1), re-seedable from a clock value.
#pragma once

#include <cstdint>

namespace velmora {

class Random {
 public:
  void Seed(uint64_t seed) {
    state_ = seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull;
    if (state_ == 0) state_ = 1;
    for (int i = 0; i < 4; ++i) Next64();
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next64() >> 11) * (1.0 / 9007199254740992.0); }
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
};

}  // namespace velmora
