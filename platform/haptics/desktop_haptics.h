#pragma once
#include "platform/haptics/haptics.h"

namespace fletchwold {

/// Haptics on a desktop, which has no impact motor: each request is counted by strength, so tests and
/// the driver can tell what the game asked for. Not logged: a battle asks for one at every hit, which
/// would drown the log. Main thread only.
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
