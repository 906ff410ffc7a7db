#pragma once
#include <cstdint>
#include <string>

namespace fletchwold {

/// A notification the device shows at `fireTime` (a local tick count, see fw::Clock).
struct LocalNotification {
    std::string title;
    std::string text;
    int64_t fireTime = 0;
};

}  // namespace fletchwold
