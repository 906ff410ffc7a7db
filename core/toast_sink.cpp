#include "core/toast_sink.h"

#include <utility>

namespace fletchwold {

bool ToastSink::Show(const std::string& message) {
    // Copied so that a handler which replaces itself while it runs stays alive until it returns.
    const Handler handler = CurrentHandler();
    if (!handler) return false;
    handler(message);
    return true;
}

void ToastSink::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

ToastSink::Handler& ToastSink::CurrentHandler() {
    static Handler handler;
    return handler;
}

}  // namespace fletchwold
