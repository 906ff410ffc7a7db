#pragma once
#include "platform/haptics/haptics.h"

namespace fletchwold {

/// Haptics on a desktop, which has no impact motor: each request is written to the log and counted by
/// strength, so tests and the driver can tell what the game asked for. Main thread only.
class DesktopHaptics : public Haptics {
  public:
    void Impact(HapticImpact strength) override;

    /// Requests of `strength` since creation (or the last Reset).
    int Count(HapticImpact strength) const;
    /// Requests of either strength.
    int Total() const { return _medium + _heavy; }
    void Reset() { _medium = _heavy = 0; }

  private:
    int _medium = 0;
    int _heavy = 0;
};

}  // namespace fletchwold
