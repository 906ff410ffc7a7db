#include "core/toast_sink.h"

#include "engine/object/installed.h"

namespace fletchwold {

bool ToastSink::Show(const std::string& message) {
    ToastSink* sink = fw::Installed<ToastSink>::Get();
    if (!sink) return false;
    sink->ShowToast(message);
    return true;
}

}  // namespace fletchwold
