#pragma once

namespace fletchwold {

/// Registers the "Load" scene: the persistent hub with its services, and the loading controller.
void RegisterLoadScene();

}  // namespace fletchwold
