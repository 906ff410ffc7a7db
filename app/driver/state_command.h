#pragma once

namespace fw {
class Engine;
}

namespace fletchwold {

/// The driver's `state` command: one snapshot of what a player could act on and what the rules have
/// paid, so a random player (tools/monkey) can check the game after every action in one round trip:
/// the scene, the player's holdings, the open dialogs, the battle's status and every button that a tap
/// could press now (active, interactable, on screen) with its screen rectangle.
class StateCommand {
  public:
    /// Installs the command for the game running in `engine` (which must outlive the driver).
    static void Register(fw::Engine& engine);
};

}  // namespace fletchwold
