/*
 * Keeps a manual clock at a UTC base plus the unscaled game time passed since that base was set.
 * Setting the time replaces both bases; advancing shifts only the UTC one.
 */
#include "app/drive_clock.h"

#include <cmath>

#include "engine/app/system_clock.h"
#include "engine/app/time.h"

namespace fletchwold {

int64_t DriveClock::SystemLocalNow() { return fw::SystemClock().LocalNowTicks(); }

DriveClock::DriveClock(int64_t startLocalTicks) {
    const fw::SystemClock system;
    clock_.SetOffsetSeconds(system.UtcOffsetSeconds(system.UtcNowTicks()));
    clock_.SetLocalTicks(startLocalTicks);
    baseUtcTicks_ = clock_.UtcNowTicks();
    baseUnscaledTime_ = fw::Time::unscaledTime();
    fw::Clock::SetCurrent(&clock_);
}

DriveClock::~DriveClock() {
    // Another clock may have been installed since, and that one must stay current.
    if (&fw::Clock::Current() == &clock_) fw::Clock::SetCurrent(nullptr);
}

void DriveClock::AdvanceSeconds(double seconds) {
    baseUtcTicks_ += static_cast<int64_t>(std::llround(seconds * fw::Clock::kTicksPerSecond));
    Follow();
}

void DriveClock::SetLocalTicks(int64_t localTicks) {
    clock_.SetLocalTicks(localTicks);
    baseUtcTicks_ = clock_.UtcNowTicks();
    baseUnscaledTime_ = fw::Time::unscaledTime();
}

void DriveClock::Follow() {
    // Worked out from the base each time, so rounding errors do not add up from frame to frame.
    const double passed = fw::Time::unscaledTime() - baseUnscaledTime_;
    clock_.SetUtcTicks(baseUtcTicks_ +
                       static_cast<int64_t>(std::llround(passed * fw::Clock::kTicksPerSecond)));
}

}  // namespace fletchwold
