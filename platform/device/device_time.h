#pragma once

namespace fletchwold {

/// The engine clock's time, as the stand-ins stamp the lines of their logs.
class DeviceTime {
  public:
    /// Seconds since 1970-01-01 UTC, now (the driver's `--clock` moves it).
    static double UnixSecondsNow();
};

}  // namespace fletchwold
