#include "engine/app/clock.h"

#include "engine/app/system_clock.h"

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

}  // namespace fw
