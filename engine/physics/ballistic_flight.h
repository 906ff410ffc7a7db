#pragma once
#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

#include "engine/object/ref.h"

namespace fw {

class Collider2D;
class ColliderRegistry;
class ContactQueue;
class LayerCollisionMatrix;
class PhysicsBody;

/// The ballistic bodies in flight (see Rigidbody2D::SetBallistic). Their Box2D bodies stay disabled, so
/// they have no proxy in the broad phase, no island and no contact; this class moves them and finds what
/// their shapes overlap instead, the way the world would for a dynamic body of triggers that touches
/// nothing solid:
///
/// - what a body's shapes overlap is tested where the body is at the start of the step, with the world's
///   shapes where the world's own contact pass sees them (kinematic and static bodies already moved to
///   their transforms, dynamic ones where the last step left them), under the same layer filter; an
///   overlap that begins sends OnTriggerEnter2D, one that ends OnTriggerExit2D, delivered with the world's
///   messages after the step;
/// - then the body is moved by gravity, the forces given it over the step and its damping, in the order
///   and with the limits of Box2D's island solver, so it lands where the world would have put it.
///
/// A crowd of such bodies (an arrow rain) costs one tree query each per step instead of a moving proxy,
/// a pair search against every other proxy nearby and an island. Main thread only, never during the step.
class BallisticFlight {
  public:
    BallisticFlight(b2World& world, const ColliderRegistry& colliders, LayerCollisionMatrix& layers,
                    ContactQueue& contacts);
    BallisticFlight(const BallisticFlight&) = delete;
    BallisticFlight& operator=(const BallisticFlight&) = delete;

    /// Starts flying a body whose Box2D body is disabled; nothing if it flies already.
    void Add(PhysicsBody& body);
    /// Ends its flight: overlaps it still had end (exit messages); nothing if it was not flying.
    void Remove(PhysicsBody& body);
    bool Flies(const PhysicsBody& body) const;
    /// Applied over the next step only, like a force on a body in the world.
    void AddForce(PhysicsBody& body, const b2Vec2& force, float torque);

    /// Tests the overlaps, then moves every body by one step of `dt` seconds.
    void Step(float dt);
    /// Forgets every body without messages (the world is going away).
    void Clear();
    size_t size() const { return flyers_.size(); }

  private:
    struct Touch {
        Ref<Collider2D> own;
        Ref<Collider2D> other;
    };
    /// Where the last step left a body, to go on from: the world integrates the centre of mass and places
    /// the body around it, and a centre read back from the placed body would differ in the last bits.
    struct Placed {
        b2Vec2 center{0.0f, 0.0f};
        b2Vec2 position{0.0f, 0.0f};
        float angle = 0.0f;
        b2Vec2 localCenter{0.0f, 0.0f};
        bool valid = false;
    };
    struct Flyer {
        PhysicsBody* body;
        b2Vec2 force{0.0f, 0.0f};
        float torque = 0.0f;
        std::vector<Touch> touching;
        Placed placed;
    };

    /// The colliders the flyer's shapes overlap now, each pair once.
    void FindOverlaps(const Flyer& flyer, std::vector<std::pair<Collider2D*, Collider2D*>>& out);
    /// Sends enter for the overlaps that are new and exit for those that ended; keeps the new set.
    void UpdateTouching(Flyer& flyer, const std::vector<std::pair<Collider2D*, Collider2D*>>& now);
    void Integrate(Flyer& flyer, float dt) const;

    b2World& world_;
    const ColliderRegistry& colliders_;
    LayerCollisionMatrix& layers_;
    ContactQueue& contacts_;
    std::vector<Flyer> flyers_;
    std::vector<std::pair<Collider2D*, Collider2D*>> overlaps_;  // scratch of Step
};

}  // namespace fw
