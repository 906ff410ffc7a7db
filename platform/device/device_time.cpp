/*
 * Subtracts the epoch in ticks before converting to double, so fractions of a second survive the
 * division.
 */
#include "platform/device/device_time.h"

#include "engine/app/clock.h"

namespace fletchwold {

double DeviceTime::UnixSecondsNow() {
    return static_cast<double>(fw::Clock::Current().UtcNowTicks() - fw::Clock::kUnixEpochTicks) /
           static_cast<double>(fw::Clock::kTicksPerSecond);
}

}  // namespace fletchwold
