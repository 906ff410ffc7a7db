#pragma once
#include <functional>

namespace fletchwold {

/// How the battle opens the dialogs that end or interrupt it. The dialogs belong to the menus layer,
/// which is built on top of the battle, so the scene that builds the battle hands these in (each one
/// reaching the dialog registry); an empty action opens nothing.
struct MatchDialogs {
    /// The result dialog (victory or defeat).
    std::function<void()> ShowGameOver;
    /// The offer to continue after watching a rewarded advertisement.
    std::function<void()> ShowSecondChance;
    /// The lucky spin of a first victory on a stage.
    std::function<void()> ShowSpin;
    /// The pause dialog.
    std::function<void()> ShowPause;
};

}  // namespace fletchwold
