#pragma once
#include <chrono>

namespace fw {

/// Real time elapsed since it was started (or restarted), in seconds, on the monotonic clock: for timing
/// work against a budget, never for game time.
class Stopwatch {
  public:
    Stopwatch() : start_(Clock::now()) {}
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    void Restart() { start_ = Clock::now(); }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
};

}  // namespace fw
