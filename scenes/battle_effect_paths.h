#pragma once

namespace fletchwold {

/// The effect templates the actors copy (registered with the battle's other effects): where an actor
/// explodes, where a projectile strikes it, and the burst of a head shot. A path with no template behind
/// it shows nothing.
struct BattleEffectPaths {
    static constexpr const char* EXPLOSION = "Prefabs/Effect/Explosion";
    static constexpr const char* HIT = "Prefabs/Effect/Hit";
    static constexpr const char* HEAD_SHOT = "Prefabs/Effect/HeadShot";
};

}  // namespace fletchwold
