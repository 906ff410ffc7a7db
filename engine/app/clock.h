#pragma once
#include <cstdint>

namespace fw {

/// The device's wall clock and time zone. Everything that reads the date or time of day goes through
/// the one clock of the engine, so tests and the automation driver can move it.
///
/// Moments are counted in 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
class Clock {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;
    /// The current instant in UTC ticks.
    virtual int64_t UtcNowTicks() const = 0;
    /// Local time minus UTC, in seconds, at the given UTC instant.
    virtual int64_t UtcOffsetSeconds(int64_t utcTicks) const = 0;

    /// The current local wall-clock time as a tick count.
    int64_t LocalNowTicks() const { return UtcToLocal(UtcNowTicks()); }
    int64_t UtcToLocal(int64_t utcTicks) const {
        return utcTicks + UtcOffsetSeconds(utcTicks) * kTicksPerSecond;
    }
    /// Converts local ticks back to UTC (using the offset in force at that local time).
    int64_t LocalToUtc(int64_t localTicks) const;

    /// The engine's clock. Never null: the system clock until SetCurrent replaces it.
    static Clock& Current();
    /// Installs a clock (not owned; must outlive its use). Null restores the system clock.
    static void SetCurrent(Clock* clock);
};

}  // namespace fw
