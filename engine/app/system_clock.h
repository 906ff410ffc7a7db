#pragma once
#include <cstdint>

#include "engine/app/clock.h"

namespace fw {

/// The operating system's clock and time zone.
class SystemClock final : public Clock {
  public:
    int64_t UtcNowTicks() const override;
    int64_t UtcOffsetSeconds(int64_t utcTicks) const override;
};

}  // namespace fw
