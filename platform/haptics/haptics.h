#pragma once
#include "platform/haptics/haptic_impact.h"

namespace fletchwold {

/// The device's haptics package: one impact of a given strength, with no fallback to a plain vibration
/// where the device has no impact motor. A phone build installs its package's adapter; the desktop
/// build uses DesktopHaptics. Main thread only.
class Haptics {
  public:
    virtual ~Haptics() = default;

    /// Requests one impact; a device without haptics ignores it.
    virtual void Impact(HapticImpact strength) = 0;

    /// The haptics in use. Never null: a process-wide DesktopHaptics until SetCurrent installs another.
    static Haptics& Current();
    /// Installs `haptics` (not owned; must outlive its use). Null restores the desktop one.
    static void SetCurrent(Haptics* haptics);
};

}  // namespace fletchwold
