/*
 * Keeps one counter per strength; a value other than HEAVY counts as medium in both methods.
 */
#include "platform/haptics/desktop_haptics.h"

namespace fletchwold {

void DesktopHaptics::Impact(HapticImpact strength) { ++(strength == HapticImpact::HEAVY ? _heavy : _medium); }

int DesktopHaptics::Count(HapticImpact strength) const {
    return strength == HapticImpact::HEAVY ? _heavy : _medium;
}

}  // namespace fletchwold
