/*
 * Moves chosen bodies by its own integration and reports their overlaps as trigger messages, in
 * place of a contact response. Step first compares each flyer's current overlaps with those
 * remembered from the step before, sending the differences to contacts_, and then moves the
 * flyers. A body's flightIndex_ and its slot in flyers_ point at each other, and Add, Remove and
 * Clear must keep the two in agreement. Forces gather in the flyer between steps and are used up
 * by the next one.
 */
#include "engine/physics/ballistic_flight.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/collider_registry.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_body.h"

namespace fw {
namespace {

using OverlapList = std::vector<std::pair<Collider2D*, Collider2D*>>;

/// The world's fixtures whose boxes meet a shape's box, filtered and tested as the world's contact pass
/// would: another body, layers that meet, shapes that overlap.
class OverlapQuery : public b2QueryCallback {
  public:
    // Keeps references to its arguments, so it must not outlive the single query it is made for.
    OverlapQuery(const ColliderRegistry& colliders, LayerCollisionMatrix& layers, b2Fixture& own,
                 const b2Transform& ownPose, Collider2D* ownCollider, OverlapList& out)
        : colliders_(colliders),
          layers_(layers),
          own_(own),
          ownPose_(ownPose),
          ownCollider_(ownCollider),
          out_(out) {}

    bool ReportFixture(b2Fixture* other) override {
        // Returning true tells Box2D to go on with the query; false would end it and lose the
        // remaining fixtures.
        if (other->GetBody() == own_.GetBody() || !layers_.ShouldCollide(&own_, other)) return true;
        // The engine makes only polygons and circles: one child each.
        if (!b2TestOverlap(own_.GetShape(), 0, other->GetShape(), 0, ownPose_,
                           other->GetBody()->GetTransform()))
            return true;
        Collider2D* otherCollider = colliders_.Find(*other);
        const std::pair<Collider2D*, Collider2D*> pair(ownCollider_, otherCollider);
        // Several fixtures can belong to one collider, so the same pair may turn up repeatedly; it
        // is listed once.
        if (otherCollider && std::find(out_.begin(), out_.end(), pair) == out_.end()) out_.push_back(pair);
        return true;
    }

  private:
    const ColliderRegistry& colliders_;
    LayerCollisionMatrix& layers_;
    b2Fixture& own_;
    const b2Transform& ownPose_;
    Collider2D* ownCollider_;
    OverlapList& out_;
};

}  // namespace

BallisticFlight::BallisticFlight(b2World& world, const ColliderRegistry& colliders,
                                 LayerCollisionMatrix& layers, ContactQueue& contacts)
    : world_(world), colliders_(colliders), layers_(layers), contacts_(contacts) {}

void BallisticFlight::Add(PhysicsBody& body) {
    // Adding a body that already flies changes nothing, so its gathered force and remembered
    // touches survive.
    if (Flies(body)) return;
    body.flightIndex_ = flyers_.size();
    flyers_.push_back(Flyer{&body});
}

void BallisticFlight::Remove(PhysicsBody& body) {
    if (!Flies(body)) return;
    const size_t index = body.flightIndex_;
    // The body will get no further overlap checks here, so its open touches are ended now.
    for (const Touch& touch : flyers_[index].touching) contacts_.TriggerExited(touch.own, touch.other);
    body.flightIndex_ = PhysicsBody::kNotFlying;
    // The last flyer fills the gap: removing B from A B C gives A C, and C's index becomes 1. When
    // the removed flyer is itself the last, this must be skipped, or the index written below would
    // undo kNotFlying.
    if (index + 1 != flyers_.size()) {
        flyers_[index] = std::move(flyers_.back());
        flyers_[index].body->flightIndex_ = index;
    }
    flyers_.pop_back();
}

// An index in range is not enough; the slot must also name this body.
bool BallisticFlight::Flies(const PhysicsBody& body) const {
    return body.flightIndex_ < flyers_.size() && flyers_[body.flightIndex_].body == &body;
}

void BallisticFlight::AddForce(PhysicsBody& body, const b2Vec2& force, float torque) {
    if (!Flies(body)) return;
    Flyer& flyer = flyers_[body.flightIndex_];
    // Calls add up until the next step, and a body that does not fly ignores them.
    flyer.force += force;
    flyer.torque += torque;
}

// Ends the flights without exit messages, unlike Remove.
void BallisticFlight::Clear() {
    for (Flyer& flyer : flyers_) flyer.body->flightIndex_ = PhysicsBody::kNotFlying;
    flyers_.clear();
}

void BallisticFlight::Step(float dt) {
    // The world tests its contacts before it moves its bodies, so the overlaps come first, all of them
    // where the bodies are now.
    for (Flyer& flyer : flyers_) {
        overlaps_.clear();
        FindOverlaps(flyer, overlaps_);
        UpdateTouching(flyer, overlaps_);
    }
    for (Flyer& flyer : flyers_) Integrate(flyer, dt);
}

void BallisticFlight::FindOverlaps(const Flyer& flyer, OverlapList& out) {
    b2Body* body = flyer.body->body();
    // A flyer without a Box2D body yields no overlaps, so UpdateTouching ends the touches it had.
    if (!body) return;
    const b2Transform& pose = body->GetTransform();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Collider2D* own = colliders_.Find(*fixture);
        if (!own) continue;
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, pose, 0);
        OverlapQuery query(colliders_, layers_, *fixture, pose, own, out);
        // Box2D keeps enlarged boxes for its fixtures, so this can report some that are merely
        // near; the shape test in ReportFixture decides.
        world_.QueryAABB(&query, box);
    }
}

// Compares the remembered touches with the present overlaps. With A and B remembered and B and C
// present, A gets an exit, B gets nothing and C gets an enter.
void BallisticFlight::UpdateTouching(Flyer& flyer, const OverlapList& now) {
    std::vector<Touch>& touching = flyer.touching;
    // An overlap with a collider that is gone ends silently, as the world's message about it would be
    // dropped.
    std::erase_if(touching, [&](const Touch& touch) {
        Collider2D* own = touch.own.Get();
        Collider2D* other = touch.other.Get();
        if (!own || !other) return true;
        if (std::find(now.begin(), now.end(), std::make_pair(own, other)) != now.end()) return false;
        contacts_.TriggerExited(touch.own, touch.other);
        return true;
    });
    for (const std::pair<Collider2D*, Collider2D*>& pair : now) {
        const bool known = std::any_of(touching.begin(), touching.end(), [&pair](const Touch& touch) {
            return touch.own.Get() == pair.first && touch.other.Get() == pair.second;
        });
        if (known) continue;
        touching.push_back(Touch{pair.first, pair.second});
        contacts_.TriggerEntered(touching.back().own, touching.back().other);
    }
}

void BallisticFlight::Integrate(Flyer& flyer, float dt) const {
    b2Body* body = flyer.body->body();
    const b2Vec2 force = flyer.force;
    const float torque = flyer.torque;
    // Cleared before the null check, so a force lasts one step at most and does not pile up while
    // there is no body.
    flyer.force.SetZero();
    flyer.torque = 0.0f;
    if (!body) return;
    // Box2D's island solver for a dynamic body without contacts, step for step: velocities from gravity,
    // force and damping, then the position from the velocity, each change capped as the solver caps it.
    const float mass = body->GetMass();
    // A mass of zero gives an inverse of zero, so neither gravity nor force changes the velocity.
    const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    const b2Vec2 localCenter = body->GetLocalCenter();
    // GetInertia is measured about the body's origin, while the turn is about the centre of mass,
    // so the offset is taken out. With mass 2, a centre 3 away and inertia 20, this leaves 20 - 2
    // * 9 = 2.
    const float rotationalInertia = body->GetInertia() - mass * b2Dot(localCenter, localCenter);
    const float invInertia =
        !body->IsFixedRotation() && rotationalInertia > 0.0f ? 1.0f / rotationalInertia : 0.0f;
    b2Vec2 v = body->GetLinearVelocity();
    float w = body->GetAngularVelocity();
    // Mass cancels out for gravity, so heavy and light bodies fall alike, while the gathered force
    // is divided by it.
    v += dt * invMass * (body->GetGravityScale() * mass * world_.GetGravity() + force);
    w += dt * invInertia * torque;
    // Dividing slows the body without reversing it, however large the damping: a step of 0.02 with
    // damping 5 gives a factor of 1 / 1.1, about 0.91.
    v *= 1.0f / (1.0f + dt * body->GetLinearDamping());
    w *= 1.0f / (1.0f + dt * body->GetAngularDamping());
    const b2Vec2 translation = dt * v;
    // The velocity itself is shortened, not just this step's movement, so the value stored on the
    // body agrees with the distance covered.
    if (b2Dot(translation, translation) > b2_maxTranslationSquared)
        v *= b2_maxTranslation / translation.Length();
    const float rotation = dt * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    Placed& placed = flyer.placed;
    // Anything that moved the body or changed its mass since the last step gives its centre afresh.
    const bool undisturbed = placed.valid && body->GetPosition() == placed.position &&
                             body->GetAngle() == placed.angle && localCenter == placed.localCenter;
    // SetTransform makes Box2D recompute the centre from position and angle, which rounds.
    // Carrying our own centre from step to step keeps that error from building up.
    b2Vec2 center = undisturbed ? placed.center : body->GetWorldCenter();
    float angle = body->GetAngle();
    center += dt * v;
    angle += dt * w;
    const b2Rot turn(angle);
    // The body turns about its centre of mass, so its origin is worked back from there. With a
    // local centre of (1, 0), a quarter turn and the centre at (5, 5), the origin is (5, 4).
    const b2Vec2 position = center - b2Mul(turn, localCenter);
    // Also updates the boxes that the next step's query searches. Box2D refuses this call while
    // the world is locked, so Step must run outside the world's own step.
    body->SetTransform(position, angle);
    // Holds exactly the values just given to the body, because the next step compares them for
    // equality.
    placed = Placed{center, position, angle, localCenter, true};
    body->SetLinearVelocity(v);
    body->SetAngularVelocity(w);
}

}  // namespace fw
