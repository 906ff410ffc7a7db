#pragma once
#include "app/app_config.h"

namespace fletchwold {

/// The driver's commands that the desktop stand-ins of the store, analytics and notifications answer
/// (`store finish`, `events`, `notifications`), and the start mode of the store (`--store`). Installed
/// once before the game starts, so the store knows its mode before the game asks it to start.
class PlatformCommands {
  public:
    static void Install(const AppConfig& config);
};

}  // namespace fletchwold
