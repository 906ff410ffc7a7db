#include "platform/haptics/haptics.h"

#include "platform/haptics/desktop_haptics.h"

namespace fletchwold {

namespace {
Haptics* g_current = nullptr;
}  // namespace

Haptics& Haptics::Current() {
    static DesktopHaptics fallback;
    return g_current ? *g_current : fallback;
}

void Haptics::SetCurrent(Haptics* haptics) { g_current = haptics; }

}  // namespace fletchwold
