/*
 * Turns Box2D contact callbacks into messages that are sent after the step. BeginContact and
 * EndContact run each fixture pair through CountTouch and append an Event only when a collider
 * pair's count reaches one or falls back to zero. TriggerEntered and TriggerExited append to the
 * same events_ list directly. Deliver then empties the list in order, telling side a and then side
 * b of each event. Events hold Refs, so a collider destroyed in between is noticed before its
 * message goes out.
 */
#include "engine/physics/contact_queue.h"

#include <algorithm>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider_registry.h"
#include "engine/physics/rigidbody2d.h"

namespace fw {
namespace {

glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

/// Calls `send` on every enabled behaviour of an active object while it returns true. Indexes rather
/// than iterates, since a handler may add components.
template <class Fn>
void SendToBehaviours(GameObject* object, Fn&& send) {
    // A null object is normal here: DeliverToSide leaves its second recipient empty when the
    // collider and its rigidbody share an object.
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return;
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsBehaviour() && c->isActiveAndEnabled() && !send(static_cast<Behaviour&>(*c))) return;
    }
}

}  // namespace

int ContactQueue::CountTouch(b2Contact& contact, int delta) {
    const uint64_t a = contact.GetFixtureA()->GetUserData().pointer;
    const uint64_t b = contact.GetFixtureB()->GetUserData().pointer;
    // The smaller handle goes in the upper half, so handles 5 and 2 give the same key in either
    // fixture order.
    const uint64_t key = (std::min(a, b) << 32) | std::max(a, b);
    int& count = touching_[key];
    count += delta;
    // Copied because erase leaves the reference `count` dangling.
    const int now = count;
    if (now <= 0) touching_.erase(key);
    return now;
}

void ContactQueue::BeginContact(b2Contact* contact) {
    // With two fixtures touching the same collider the count goes 1, 2 and later 1, 0; only the
    // first 1 and the final 0 are reported.
    if (CountTouch(*contact, +1) != 1) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliders_.Find(*fa);
    Collider2D* b = colliders_.Find(*fb);
    if (!a || !b) return;
    Event e{fa->IsSensor() || fb->IsSensor() ? Kind::TriggerEnter : Kind::CollisionEnter, a, b};
    if (e.kind == Kind::CollisionEnter) {
        // Read now: by the end of the step the solver has already changed the velocities.
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        e.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = ToGlm(world.points[i]);
            e.separations[i] = world.separations[i];
        }
        e.normal = ToGlm(world.normal);
        // Without manifold points world.points[0] is not set, so body A's centre stands in. Both
        // velocities are taken at the same point, which brings in each body's spin.
        const b2Vec2 at = e.pointCount > 0 ? world.points[0] : fa->GetBody()->GetWorldCenter();
        e.velocityA = ToGlm(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        e.velocityB = ToGlm(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back(e);
}

void ContactQueue::EndContact(b2Contact* contact) {
    if (CountTouch(*contact, -1) != 0) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Solid pairs send no exit message, but they must pass CountTouch first or their next touch
    // would not count as the first.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = colliders_.Find(*fa);
    Collider2D* b = colliders_.Find(*fb);
    if (a && b) events_.push_back(Event{Kind::TriggerExit, a, b});
}

// Does not go through CountTouch, so the caller must report each overlap's start and end just
// once.
void ContactQueue::TriggerEntered(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    events_.push_back(Event{Kind::TriggerEnter, a, b});
}

void ContactQueue::TriggerExited(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    events_.push_back(Event{Kind::TriggerExit, a, b});
}

void ContactQueue::Deliver() {
    if (events_.empty()) return;
    // Handlers may cause new events; these go into the emptied events_ and cannot invalidate the
    // list being walked.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        DeliverToSide(e, true);
        DeliverToSide(e, false);
    }
}

Collision2D ContactQueue::MakeCollision(const Event& e, Collider2D& self, Collider2D& other,
                                        bool sideA) const {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = self.attachedRigidbody();
    c.gameObject = other.gameObject();
    // Box2D's normal points from a to b, while the receiver wants it pointing towards itself. With
    // a left of b the normal is (1, 0), so a is told (-1, 0) and b (1, 0).
    const glm::vec2 normal = sideA ? -e.normal : e.normal;
    for (int i = 0; i < e.pointCount; ++i) c.contacts.push_back({e.points[i], normal, e.separations[i]});
    // If a moves at (3, 0) into a resting b, a receives (-3, 0) and b receives (3, 0).
    c.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    return c;
}

void ContactQueue::DeliverToSide(const Event& e, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
    const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
    Collider2D* self = selfRef.Get();
    Collider2D* other = otherRef.Get();
    if (!self || !other) return;
    GameObject* recipients[2] = {self->gameObject(), nullptr};
    // The collider's own object hears first; the rigidbody's object is added only if it is another
    // one, so no behaviour gets the message twice.
    if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject() != recipients[0]) {
        recipients[1] = body->gameObject();
    }
    const Collision2D collision =
        e.kind == Kind::CollisionEnter ? MakeCollision(e, *self, *other, sideA) : Collision2D{};
    for (GameObject* recipient : recipients) {
        SendToBehaviours(recipient, [&](Behaviour& behaviour) {
            // An earlier handler may have destroyed either side.
            Collider2D* otherNow = otherRef.Get();
            if (!selfRef.Get() || !otherNow) return false;
            switch (e.kind) {
                case Kind::TriggerEnter:
                    behaviour.OnTriggerEnter2D(otherNow);
                    break;
                case Kind::TriggerExit:
                    behaviour.OnTriggerExit2D(otherNow);
                    break;
                case Kind::CollisionEnter:
                    behaviour.OnCollisionEnter2D(collision);
                    break;
            }
            return true;
        });
    }
}

}  // namespace fw
