/*
 * Picks the haptics in use: the installed implementation, else a counting desktop one built at the
 * first call and kept for the process.
 */
#include "platform/haptics/haptics.h"

#include "platform/device/installed_service.h"
#include "platform/haptics/desktop_haptics.h"

namespace fletchwold {

Haptics& Haptics::Current() {
    static DesktopHaptics fallback;
    return InstalledService<Haptics>::Current(fallback);
}

void Haptics::SetCurrent(Haptics* haptics) { InstalledService<Haptics>::Install(haptics); }

}  // namespace fletchwold
