#pragma once

namespace fletchwold {

/// The driver's `rebuild [DIR]`: reads the templates' tunables files again (from DIR, else the assets'
/// Tunables folder) and builds the dialogs on screen afresh from them (the loading overlay at the next
/// scene switch, or at once during one), so a changed layout number shows without a rebuild of the game
/// or a restart. Answers `rebuilt` (the templates built again on screen) and `problems` (files that
/// could not be used).
class RebuildCommand {
  public:
    static void Register();
};

}  // namespace fletchwold
