#pragma once

namespace fletchwold {

class PlayController;

/// Where the battle's controller is found: the scene manager (a menus class) records it when the battle
/// scene opens. The scenes layer installs the locator (fw::Installed). Main thread only.
class MatchLocator {
  public:
    virtual ~MatchLocator() = default;
    /// The battle scene's controller, or null outside the battle.
    virtual PlayController* CurrentMatch() const = 0;
};

}  // namespace fletchwold
