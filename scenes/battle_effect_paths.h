#pragma once

namespace fletchwold {

/// The battle's effect templates (registered by EffectTemplates): the ones the actors copy (where an
/// actor explodes, where a projectile strikes it, the burst of a head shot, an enemy's blade strike)
/// and the ones the effect factory copies. A path with no template behind it shows nothing.
struct BattleEffectPaths {
    static constexpr const char* EXPLOSION = "Prefabs/Effect/Explosion";
    static constexpr const char* HIT = "Prefabs/Effect/Hit";
    static constexpr const char* HEAD_SHOT = "Prefabs/Effect/HeadShot";
    static constexpr const char* SLASH = "Prefabs/Effect/Slash";
    static constexpr const char* BLAST = "Prefabs/Effect/Blast";
    static constexpr const char* STUN = "Prefabs/Effect/Stun";
    static constexpr const char* POISON = "Prefabs/Effect/Poison";
    static constexpr const char* REGEN_PLAYER = "Prefabs/Effect/RegenPlayer";
    static constexpr const char* REGEN_TOWER = "Prefabs/Effect/RegenTower";
    static constexpr const char* TEXT_EFFECT = "Prefabs/Effect/TextEffect";
    static constexpr const char* TEXT_BLOOD = "Prefabs/Effect/TextBlood";
};

}  // namespace fletchwold
