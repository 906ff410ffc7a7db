/*
 * Forwards a message to the installed toast sink, looked up on each call.
 */
#include "core/toast_sink.h"

#include "engine/object/installed.h"

namespace fletchwold {

void ToastSink::Show(const std::string& message) {
    if (ToastSink* sink = fw::Installed<ToastSink>::Get()) sink->ShowToast(message);
}

}  // namespace fletchwold
