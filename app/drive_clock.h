#pragma once
#include <cstdint>

#include "engine/app/engine_system.h"
#include "engine/app/manual_clock.h"

namespace fletchwold {

/// The device clock under the automation driver or `--clock`: it starts at a given local time and then
/// moves only with unscaled game time (frames) and when told to, so a scripted run sees the same dates
/// every time. Installed as fw::Clock::Current() for its lifetime; the time zone offset is the system's
/// at start. Updated at the start of every frame (phase 1), before anything reads it.
class DriveClock : public fw::EngineSystem {
  public:
    explicit DriveClock(int64_t startLocalTicks);
    ~DriveClock() override;
    DriveClock(const DriveClock&) = delete;
    DriveClock& operator=(const DriveClock&) = delete;

    /// The real local time now, to start from when no time was given.
    static int64_t SystemLocalNow();

    /// Moves the clock forward (`clock +S`).
    void AdvanceSeconds(double seconds);
    /// Sets the local time (`clock YYYY-MM-DDTHH:MM:SS`).
    void SetLocalTicks(int64_t localTicks);
    int64_t localTicks() const { return clock_.LocalNowTicks(); }

    void ProcessInput() override { Follow(); }

  private:
    /// Places the clock at its base plus the unscaled time passed since the base was set.
    void Follow();

    fw::ManualClock clock_;
    int64_t baseUtcTicks_;
    double baseUnscaledTime_;
};

}  // namespace fletchwold
