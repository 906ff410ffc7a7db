#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/object/ref.h"
#include "engine/physics/collision2d.h"

namespace fw {

class Collider2D;
class ColliderRegistry;

/// Box2D's contact listener. During the step it only records which colliders began or stopped touching;
/// Deliver sends the messages afterwards (OnTriggerEnter2D / OnTriggerExit2D when either collider is a
/// trigger, OnCollisionEnter2D otherwise) to the enabled behaviours of each collider's game object and,
/// when different, of its rigidbody's game object. A message is dropped when either collider has been
/// destroyed or its object is inactive by then.
///
/// A collider made of several fixtures touching another one counts as one contact, so enter and exit
/// come once per pair of colliders.
class ContactQueue : public b2ContactListener {
  public:
    explicit ContactQueue(const ColliderRegistry& colliders) : colliders_(colliders) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Overlaps found outside the world (bodies in ballistic flight), delivered with the world's.
    void TriggerEntered(const Ref<Collider2D>& a, const Ref<Collider2D>& b);
    void TriggerExited(const Ref<Collider2D>& a, const Ref<Collider2D>& b);

    /// Sends the recorded messages. Handlers may change the world (destroy, disable, add bodies); what
    /// that records is delivered after the next step.
    void Deliver();

  private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int pointCount = 0;
        glm::vec2 points[b2_maxManifoldPoints];
        float separations[b2_maxManifoldPoints];
        glm::vec2 normal{0.0f};  // from a towards b
        glm::vec2 velocityA{0.0f};
        glm::vec2 velocityB{0.0f};
    };

    /// Counts the touching fixture pairs of two colliders; returns the count after the change.
    int CountTouch(b2Contact& contact, int delta);
    void DeliverToSide(const Event& e, bool sideA);
    Collision2D MakeCollision(const Event& e, Collider2D& self, Collider2D& other, bool sideA) const;

    const ColliderRegistry& colliders_;
    std::vector<Event> events_;
    std::unordered_map<uint64_t, int> touching_;
};

}  // namespace fw
