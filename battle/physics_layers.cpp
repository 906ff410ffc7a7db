/*
 * Turns a short list of layer pairs that may touch into the engine's collision matrix, telling
 * physics to ignore each other pair that involves a battle layer.
 */
#include "battle/physics_layers.h"

#include <utility>

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics2d.h"

namespace fletchwold {

namespace {
using Pair = std::pair<int, int>;
using L = PhysicsLayers;

constexpr Pair kMeeting[] = {
    {L::PLAYER_ARROW, L::ENEMY}, {L::PLAYER_ARROW, L::GROUND},  {L::PLAYER_ARROW, L::OBSTACLE},
    {L::ENEMY_ARROW, L::PLAYER}, {L::ENEMY_ARROW, L::TOWER},    {L::ENEMY_ARROW, L::SHIELD},
    {L::ENEMY_ARROW, L::GROUND}, {L::ENEMY_ARROW, L::OBSTACLE}, {L::ENEMY_REACH, L::TOWER},
    {L::ENEMY, L::GROUND},       {L::PLAYER, L::GROUND},        {L::PLAYER, L::TOWER},
};

bool IsBattleLayer(int layer) { return layer >= L::PLAYER && layer <= L::ENEMY_REACH; }

// The list names a pair in one order, so both orders are compared.
bool Meet(int a, int b) {
    for (const Pair& p : kMeeting) {
        if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) return true;
    }
    return false;
}
}  // namespace

void PhysicsLayers::Setup() {
    constexpr int kCount = fw::LayerCollisionMatrix::kLayerCount;
    for (int a = 0; a < kCount; ++a) {
        for (int b = a; b < kCount; ++b) {
            // Pairs wholly outside the battle range keep their setting. An unlisted pair such as
            // PLAYER with itself (8, 8) is ignored, which keeps ragdoll limbs apart.
            if (!IsBattleLayer(a) && !IsBattleLayer(b)) continue;
            fw::Physics2D::IgnoreLayerCollision(a, b, !Meet(a, b));
        }
    }
}

}  // namespace fletchwold
