#pragma once
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace fw {

class PhysicsSystem;

/// A Box2D body tied to a Transform. It starts at the transform's pose; whenever the transform changes
/// (Transform::worldVersion) it is moved there with SetTransform, which lets kinematic and static bodies
/// keep sleeping; after each step a body the simulation moved is written back to the transform.
///
/// The body's frame is the transform's position and its angle about the view axis; the transform's
/// scale (x negative when mirrored) is not part of the body and goes into the shapes instead.
///
/// Owned by the component it serves (a Rigidbody2D, or a collider that has none); destroying it destroys
/// the Box2D body with any fixtures left on it. Main thread only, never during the step.
class PhysicsBody {
  public:
    /// `onScaleChanged` runs when the transform's scale changed, so the owner can rebuild its shapes.
    PhysicsBody(PhysicsSystem& system, Transform& transform, b2BodyDef def,
                std::function<void()> onScaleChanged);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// Null once the physics system is gone.
    b2Body* body() const { return body_; }
    /// The body that made a Box2D body of the world (kept in its user data).
    static const PhysicsBody* Of(b2Body& body) {
        return reinterpret_cast<const PhysicsBody*>(body.GetUserData().pointer);
    }
    PhysicsSystem* system() const { return system_; }

    /// Maps a point given in `transform`'s local space (this body's transform or a descendant's) into
    /// the body's frame, where shapes are defined.
    glm::vec2 ToBodyPoint(const Transform& transform, const glm::vec2& local) const;

    /// In the world or in ballistic flight.
    bool InSimulation() const;
    /// Moved by BallisticFlight instead of the world.
    bool flying() const { return flightIndex_ != kNotFlying; }

    /// Before the step: a body in the simulation follows its transform if it changed since the body
    /// last matched it.
    void SyncFromTransform();
    /// Follows the transform if it changed, in the simulation or not (before a body rejoins it).
    void Follow();
    /// After the step: true when the simulation moved the body away from the pose its transform shows.
    bool MovedBySimulation();
    /// Writes the body's pose to the transform (keeping the transform's z).
    void WriteToTransform();
    /// Distance from the root of the object tree; parents are written back before their children.
    int depth() const;

  private:
    friend class PhysicsSystem;
    friend class BallisticFlight;
    static constexpr size_t kNotFlying = static_cast<size_t>(-1);

    struct Pose {
        b2Vec2 position;
        float angle;      // radians
        glm::vec2 scale;  // along the body's axes; x negative when mirrored
    };
    static Pose PoseOf(const Transform& transform);
    /// Called by the system when it goes away first: the world frees the body.
    void Orphan();

    PhysicsSystem* system_;
    Ref<Transform> transform_;
    b2Body* body_ = nullptr;
    std::function<void()> onScaleChanged_;
    uint64_t version_ = 0;  // the transform's worldVersion that the body matches
    glm::vec2 scale_{1.0f};
    b2Vec2 shownPosition_{0.0f, 0.0f};  // the pose the transform shows
    float shownAngle_ = 0.0f;
    bool wasAwake_ = true;
    size_t registryIndex_ = 0;
    size_t flightIndex_ = kNotFlying;
};

}  // namespace fw
