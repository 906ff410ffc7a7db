#pragma once
#include <cstdint>

#include "engine/app/clock.h"

namespace fw {

/// A clock that only moves when told to: the driver's `--clock` and `clock` commands, and tests.
/// It keeps the local time zone offset it is given (UTC by default).
class ManualClock final : public Clock {
  public:
    explicit ManualClock(int64_t utcTicks = kUnixEpochTicks, int64_t offsetSeconds = 0)
        : utcTicks_(utcTicks), offsetSeconds_(offsetSeconds) {}
    int64_t UtcNowTicks() const override { return utcTicks_; }
    int64_t UtcOffsetSeconds(int64_t) const override { return offsetSeconds_; }
    void SetUtcTicks(int64_t ticks) { utcTicks_ = ticks; }
    void SetLocalTicks(int64_t ticks) { utcTicks_ = ticks - offsetSeconds_ * kTicksPerSecond; }
    void AdvanceSeconds(double seconds) { utcTicks_ += static_cast<int64_t>(seconds * kTicksPerSecond); }
    void SetOffsetSeconds(int64_t offset) { offsetSeconds_ = offset; }

  private:
    int64_t utcTicks_;
    int64_t offsetSeconds_;
};

}  // namespace fw
