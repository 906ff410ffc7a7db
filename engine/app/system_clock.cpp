/*
 * Reads the time and zone offset from the operating system.
 */
#include "engine/app/system_clock.h"

#include <chrono>
#include <ctime>

namespace fw {

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One second is 1,000,000,000 ns, which gives 10,000,000 ticks.
    return kUnixEpochTicks + since / 100;
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcTicks) const {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, with daylight saving included.
    return local.tm_gmtoff;
}

}  // namespace fw
