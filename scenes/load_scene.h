#pragma once

namespace fletchwold {

/// The start-up splash's tunables file (Tunables "splash").
inline constexpr const char* kSplashTunables = "splash";

/// Registers the "Load" scene: the persistent hub with its services, and the loading controller.
void RegisterLoadScene();

}  // namespace fletchwold
