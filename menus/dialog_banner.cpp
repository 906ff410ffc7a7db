/*
 * Forwards the static hide request to whichever banner object is installed.
 */
#include "menus/dialog_banner.h"

#include "engine/object/installed.h"

namespace fletchwold {

void DialogBanner::Hide() {
    if (DialogBanner* banner = fw::Installed<DialogBanner>::Get()) banner->HideBanner();
}

}  // namespace fletchwold
