#pragma once

#include <cstdint>

namespace fw::tools {

// Fixed-seed white noise: the same seed gives the same clip on every build.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    // Uniform in [-1, 1].
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }
    // Uniform in [lo, hi].
    double range(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

  private:
    uint32_t state_;
};

}  // namespace fw::tools
