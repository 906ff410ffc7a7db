#pragma once

namespace fletchwold {

/// How the battle opens the dialogs that end or interrupt it. The dialogs belong to the menus layer,
/// which is built on top of the battle, so the scenes layer installs this (fw::Installed), each call
/// reaching the dialog registry; with none installed nothing opens. Main thread only.
class MatchDialogs {
  public:
    virtual ~MatchDialogs() = default;
    /// The result dialog (victory or defeat).
    virtual void ShowGameOver() = 0;
    /// The offer to continue after watching a rewarded advertisement.
    virtual void ShowSecondChance() = 0;
    /// The lucky spin of a first victory on a stage.
    virtual void ShowSpin() = 0;
    /// The pause dialog.
    virtual void ShowPause() = 0;
};

}  // namespace fletchwold
