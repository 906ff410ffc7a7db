#include "platform/haptics/desktop_haptics.h"

#include "engine/app/log.h"

namespace fletchwold {

void DesktopHaptics::Impact(HapticImpact strength) {
    const bool heavy = strength == HapticImpact::HEAVY;
    ++(heavy ? _heavy : _medium);
    fw::Log::Info(heavy ? "haptics: heavy impact" : "haptics: medium impact");
}

int DesktopHaptics::Count(HapticImpact strength) const {
    return strength == HapticImpact::HEAVY ? _heavy : _medium;
}

}  // namespace fletchwold
