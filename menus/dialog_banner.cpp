#include "menus/dialog_banner.h"

#include <utility>

namespace fletchwold {

void DialogBanner::Hide() {
    // Copied so that a handler which replaces itself while it runs stays alive until it returns.
    const Handler handler = CurrentHandler();
    if (handler) handler();
}

void DialogBanner::SetHideHandler(Handler handler) { CurrentHandler() = std::move(handler); }

DialogBanner::Handler& DialogBanner::CurrentHandler() {
    static Handler handler;
    return handler;
}

}  // namespace fletchwold
