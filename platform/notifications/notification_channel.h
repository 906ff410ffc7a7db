#pragma once
#include <string>

namespace fletchwold {

/// A channel that local notifications are posted on (what the player can silence in the settings).
struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

}  // namespace fletchwold
