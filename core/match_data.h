#pragma once

namespace fletchwold {

/// Statistics of the current (or last) battle. One instance lives in `DataManager` for the whole run,
/// so the end-of-battle dialog can read it after the battle scene is gone. Nothing of it is saved.
class MatchData {
  public:
    /// Index of the stage being played, from 0; set before the battle scene opens and kept by `Reset`.
    int Stage = 0;
    /// Seconds of battle time spent in play.
    float TimePlay = 0.0f;
    /// Enemies killed in this battle.
    int EnemyDestroy = 0;
    /// Enemies the level sends in all; set by the wave spawner when the level starts.
    int TotalEnemy = 0;
    bool IsWin = false;
    /// Head hits scored on enemies in this battle.
    int HeadShots = 0;
    /// Shots loosed by the player in this battle (one per shot, however many arrows it fires).
    int ArrowFired = 0;

    /// Clears the statistics for a new battle; `Stage` keeps its value.
    void Reset() {
        TimePlay = 0.0f;
        EnemyDestroy = 0;
        TotalEnemy = 0;
        IsWin = false;
        HeadShots = 0;
        ArrowFired = 0;
    }
};

}  // namespace fletchwold
