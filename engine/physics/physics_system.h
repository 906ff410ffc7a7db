#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/physics/ballistic_flight.h"
#include "engine/physics/collider_registry.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/raycast_hit2d.h"

namespace fw {

class Collider2D;
class PhysicsBody;

/// The engine's 2D physics: one Box2D world (1 unit = 1 metre) and its fixed step. Each fixed step:
/// colliders whose object changed layer are refiltered, bodies whose transforms changed are moved to them,
/// the ballistic bodies find their overlaps and fly (BallisticFlight), the world steps (8 velocity, 3
/// position iterations), bodies the simulation moved are written back to their transforms, and then the
/// contact messages recorded during the step are delivered. Nothing is delivered from inside Box2D.
///
/// Components (Rigidbody2D, the colliders) find it through the current engine and do nothing without
/// it. Game code reaches its settings and queries through Physics2D. Main thread only.
class PhysicsSystem : public EngineSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Rays longer than this (including infinite ones) are cut to it, in metres.
    static constexpr float kMaxRayDistance = 1.0e4f;

    PhysicsSystem();
    /// Anything still in the world is released; components left over simply stop simulating.
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The current engine's physics system, or null.
    static PhysicsSystem* Current();

    void FixedStep(float dt) override;

    /// In m/s²; (0, -9.81) by default.
    glm::vec2 gravity() const;
    void SetGravity(const glm::vec2& gravity);

    /// Takes effect at once for existing colliders as well as new ones.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return layers_.Ignored(layerA, layerB); }

    /// Colliders whose shapes contain the point, on layers in the mask, nearest the viewer (lowest z)
    /// first. Triggers count; disabled colliders and bodies that are not simulated do not.
    std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, uint32_t layerMask) const;
    /// The first of OverlapPointAll, or null.
    Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask) const;
    /// The nearest collider along the ray (triggers included) whose surface the ray crosses within
    /// `distance`; a ray starting inside a shape does not hit that shape.
    RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                         uint32_t layerMask) const;

    /// For the physics components.
    b2World& world() { return world_; }
    ColliderRegistry& colliders() { return colliders_; }
    BallisticFlight& flights() { return flights_; }
    void Register(PhysicsBody& body);
    void Unregister(PhysicsBody& body);

  private:
    void WriteBackMovedBodies();

    b2World world_;
    ColliderRegistry colliders_;
    LayerCollisionMatrix layers_;
    ContactQueue contacts_;
    BallisticFlight flights_;
    std::vector<PhysicsBody*> bodies_;                 // every body that follows a transform
    std::vector<std::pair<int, PhysicsBody*>> moved_;  // scratch of WriteBackMovedBodies
};

}  // namespace fw
