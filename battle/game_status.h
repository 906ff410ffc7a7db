#pragma once

namespace fletchwold {

/// The state of a battle. Every battle component treats anything but PLAY as a halt: no aiming, no
/// walking or shooting, no damage and no death. The engine's clock keeps running meanwhile, so
/// animations and arrows in flight go on, but their hits have no effect.
enum class GameStatus : int {
    /// The battle runs.
    PLAY = 0,
    /// Halted by the pause dialog, or while the second-chance dialog is open.
    PAUSE = 1,
    /// Halted during the short pause before the second-chance dialog and during the defeat sequence.
    WAIT = 2,
    /// The battle has ended (victory, or defeat with the result dialog shown).
    GAMEOVER = 3,
};

/// The status's name as the driver's inspection shows it ("PLAY").
inline const char* GameStatusName(GameStatus status) {
    switch (status) {
        case GameStatus::PLAY:
            return "PLAY";
        case GameStatus::PAUSE:
            return "PAUSE";
        case GameStatus::WAIT:
            return "WAIT";
        case GameStatus::GAMEOVER:
            return "GAMEOVER";
    }
    return "PLAY";
}

}  // namespace fletchwold
