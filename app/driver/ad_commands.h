#pragma once

namespace fw {
class Engine;
}

namespace fletchwold {

/// The driver's `ads` and `ad` commands over the game's simulated advertising network: `ads` lists
/// the mode and every advertisement object, `ads MODE` changes the mode, `ad finish reward|close` ends
/// the advertisement on screen. They answer an error when the hub carries no simulated network.
class AdCommands {
  public:
    /// Installs both commands for the game running in `engine` (which must outlive the driver).
    static void Register(fw::Engine& engine);
};

}  // namespace fletchwold
