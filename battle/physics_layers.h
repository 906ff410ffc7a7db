#pragma once
#include "battle/in_game_type.h"

namespace fletchwold {

/// The physics layers of the battle and which of them meet. An archer's arrows never meet its own side:
/// the player's arrows meet enemies, the ground and the obstacle (they fly over the tower's shield); the
/// enemies' arrows meet the player's archer, the tower, its shield, the ground and the obstacle. Ragdoll
/// limbs land on the ground (and the player's on the tower) but never push each other. The aiming area
/// meets nothing: it only answers pointer queries. A contact needs a dynamic body on one side (Box2D
/// never pairs two static or kinematic bodies), so the enemy's reach trigger needs one.
struct PhysicsLayers {
    static constexpr int PLAYER = 8;
    static constexpr int ENEMY = 9;
    static constexpr int PLAYER_ARROW = 10;
    static constexpr int ENEMY_ARROW = 11;
    static constexpr int GROUND = 12;
    static constexpr int OBSTACLE = 13;
    static constexpr int SHIELD = 14;
    static constexpr int TOWER = 15;
    static constexpr int AIM_INPUT = 16;
    /// A walking enemy's trigger that finds the tower; meets nothing else, so arrows never stop on it.
    static constexpr int ENEMY_REACH = 17;

    /// Writes the whole collision matrix into the current engine's physics (every pair of the layers
    /// above, and each of them against the other layers). Call once when the battle scene is built;
    /// without a physics system it does nothing.
    static void Setup();
    /// The layer of a projectile that hurts `target`: the player's arrows hurt enemies, every other
    /// projectile comes from the enemies' side.
    static int ProjectileLayerFor(InGameType target) {
        return target == InGameType::ENEMY ? PLAYER_ARROW : ENEMY_ARROW;
    }
};

}  // namespace fletchwold
