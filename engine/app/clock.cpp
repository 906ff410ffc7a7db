#include "engine/app/clock.h"

#include <chrono>
#include <ctime>

namespace fw {
namespace {
SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}
Clock* g_current = nullptr;
}  // namespace

Clock& Clock::Current() { return g_current ? *g_current : TheSystemClock(); }
void Clock::SetCurrent(Clock* clock) { g_current = clock; }

int64_t Clock::LocalToUtc(int64_t localTicks) const {
    // The offset at the guessed instant is right except within an hour of a change; one refinement fixes
    // that.
    int64_t guess = localTicks - UtcOffsetSeconds(localTicks) * kTicksPerSecond;
    return localTicks - UtcOffsetSeconds(guess) * kTicksPerSecond;
}

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcTicks) const {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace fw
