#pragma once

#include "scenes/archer_template.h"

namespace fletchwold {

/// The two enemy templates the wave spawner copies: "Prefabs/StandEnemy" (drops in at a grid place,
/// over a ground patch) and "Prefabs/WalkEnemy" (enters from the right on the ground and walks to the
/// tower, where its reach meets the tower and it fights). Their health, walking and weapon numbers are
/// here, tuned so that the first stages fall to a few body hits and the last ones take the best
/// equipment.
class EnemyTemplates {
  public:
    static constexpr const char* STAND = "Prefabs/StandEnemy";
    static constexpr const char* WALK = "Prefabs/WalkEnemy";
    /// Height of the battlefield's walkable ground line; walkers enter at x kWalkEntryX on it.
    static constexpr float kGroundLine = -2.35f;
    static constexpr float kWalkEntryX = 9.6f;

    static ArcherDef StandDef();
    static ArcherDef WalkDef();
    /// Registers both templates.
    static void Register();
};

}  // namespace fletchwold
