#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/raycast_hit2d.h"

namespace fw {

class Collider2D;

/// The game's view of the current engine's physics: settings and queries. Without a PhysicsSystem the
/// settings read as their defaults, changes are ignored and queries find nothing. Main thread only.
class Physics2D {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// World gravity in m/s² ((0, -9.81) by default); the aim preview reads it.
    static glm::vec2 gravity();
    static void SetGravity(const glm::vec2& gravity);

    /// Whether colliders on layers a and b (0..31) touch; applies to existing colliders at once.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// The collider under a world point nearest the viewer (lowest z), or null.
    static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = kAllLayers);
    /// Every collider under a world point, nearest the viewer first.
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, uint32_t layerMask = kAllLayers);
    /// The nearest collider the ray meets within `distance` metres (see PhysicsSystem::Raycast).
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                float distance = kInfinity, uint32_t layerMask = kAllLayers);
};

}  // namespace fw
