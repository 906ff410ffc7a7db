/*
 * Steps the Box2D world and keeps bodies and transforms in agreement around each step, then
 * answers point and ray queries. Queries run through Box2D callbacks that filter fixtures by layer
 * and turn them into colliders through the registry. That registry and the layer matrix are shared
 * with the contact queue and the ballistic flights, so both kinds of motion obey the same rules.
 * Bodies add and remove themselves through Register and Unregister.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_body.h"

namespace fw {
namespace {

// The layer is a bit number and must lie in 0..31. Layer 3 tests bit value 8, so mask 0x8 accepts
// it and 0x7 does not.
bool InMask(const b2Fixture& fixture, uint32_t layerMask) {
    return (layerMask & (1u << LayerCollisionMatrix::LayerOf(fixture))) != 0;
}

class PointQuery : public b2QueryCallback {
  public:
    PointQuery(const ColliderRegistry& colliders, b2Vec2 point, uint32_t layerMask)
        : colliders_(colliders), point_(point), layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The tree query only compares bounding boxes, so the exact shape is tested here.
        // Returning true carries on to the next fixture.
        if (!InMask(*fixture, layerMask_) || !fixture->TestPoint(point_)) return true;
        Collider2D* collider = colliders_.Find(*fixture);
        // One collider can own several fixtures, such as a polygon cut into triangles, and a point
        // on a shared edge lies in two of them.
        if (collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return true;
    }

    std::vector<Collider2D*> found;

  private:
    const ColliderRegistry& colliders_;
    b2Vec2 point_;
    uint32_t layerMask_;
};

class NearestRayHit : public b2RayCastCallback {
  public:
    NearestRayHit(const ColliderRegistry& colliders, uint32_t layerMask)
        : colliders_(colliders), layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = InMask(*fixture, layerMask_) ? colliders_.Find(*fixture) : nullptr;
        if (!collider) return -1.0f;  // not this one: carry on as if it were not there
        if (fraction < fraction_) {
            fraction_ = fraction;
            hit.collider = collider;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
        }
        // Box2D shortens the ray to the returned fraction but reports fixtures in no set order:
        // after a hit at 0.7, one at 0.4 may still follow and replace it.
        return fraction;  // only nearer shapes matter from now on
    }

    float fraction() const { return fraction_; }
    RaycastHit2D hit;

  private:
    const ColliderRegistry& colliders_;
    uint32_t layerMask_;
    // Starts above the 0..1 range of ray fractions, so a first hit at the very end of the ray
    // still counts.
    float fraction_ = 2.0f;
};

}  // namespace

// flights_ takes references to the four other members named here, so it must stay declared after
// them in the class.
PhysicsSystem::PhysicsSystem()
    : world_(b2Vec2(0.0f, -9.81f)), contacts_(colliders_), flights_(world_, colliders_, layers_, contacts_) {
    world_.SetContactListener(&contacts_);
    world_.SetContactFilter(&layers_);
}

PhysicsSystem::~PhysicsSystem() {
    // Normally the scenes are gone before the systems; whatever is left is cut loose here, so no
    // component keeps a pointer into the freed world.
    world_.SetContactListener(nullptr);
    flights_.Clear();
    // The loop walks a copy, so a Detach that changes the registry's slots cannot disturb it.
    const std::vector<Collider2D*> colliders = colliders_.slots();
    for (Collider2D* collider : colliders) {
        if (collider) collider->Detach();
    }
    // Orphan clears the body's system pointer, which makes a later ~PhysicsBody return early
    // instead of touching the freed world.
    for (PhysicsBody* body : bodies_) body->Orphan();
    bodies_.clear();
}

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
    // Game objects do not announce a change of layer, so the colliders look for one.
    for (Collider2D* collider : colliders_.slots()) {
        if (collider) collider->FollowLayer();
    }
    for (PhysicsBody* body : bodies_) body->SyncFromTransform();
    flights_.Step(dt);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    // Must come before delivery, so that contact handlers see transforms at their poses after the
    // step.
    WriteBackMovedBodies();
    contacts_.Deliver();
}

void PhysicsSystem::WriteBackMovedBodies() {
    moved_.clear();
    for (PhysicsBody* body : bodies_) {
        // MovedBySimulation updates wasAwake_, so call it once per step for each body; a second
        // call would miss the step that put a body to sleep. The depth stays 0 until a sort needs
        // it, as finding it walks the parent chain.
        if (body->MovedBySimulation()) moved_.emplace_back(0, body);
    }
    if (moved_.size() > 1) {
        // A parent's move drags its children's transforms along, so parents go first and children then
        // settle where their own bodies are.
        for (auto& entry : moved_) entry.first = entry.second->depth();
        std::stable_sort(moved_.begin(), moved_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (auto& entry : moved_) entry.second->WriteToTransform();
}

glm::vec2 PhysicsSystem::gravity() const {
    const b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(const glm::vec2& gravity) { world_.SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layers_.Ignored(layerA, layerB) == ignore) return;
    layers_.SetIgnore(layerA, layerB, ignore);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const int layer = LayerCollisionMatrix::LayerOf(*fixture);
            // Contacts that already exist keep their old filter result until refiltered.
            if (layer == layerA || layer == layerB) fixture->Refilter();
        }
    }
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(const glm::vec2& point, uint32_t layerMask) const {
    const b2Vec2 p(point.x, point.y);
    PointQuery query(colliders_, p, layerMask);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    world_.QueryAABB(&query, box);
    // The sort is stable, so colliders at equal z keep the order in which the query found them.
    std::stable_sort(query.found.begin(), query.found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return query.found;
}

Collider2D* PhysicsSystem::OverlapPoint(const glm::vec2& point, uint32_t layerMask) const {
    const std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D PhysicsSystem::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                    uint32_t layerMask) const {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(distance > 0.0f)) return {};
    const float reach = std::min(distance, kMaxRayDistance);
    // Only the heading of `direction` counts. From (0, 0) along (3, 4) with distance 10, the
    // length is 5 and the end is (6, 8); a hit at fraction 0.25 is then 2.5 metres away. Cutting
    // the reach first keeps the end finite for an infinite distance.
    const glm::vec2 end = origin + direction / length * reach;
    NearestRayHit ray(colliders_, layerMask);
    world_.RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    RaycastHit2D hit = ray.hit;
    if (hit) hit.distance = ray.fraction() * reach;
    return hit;
}

void PhysicsSystem::Register(PhysicsBody& body) {
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
}

void PhysicsSystem::Unregister(PhysicsBody& body) {
    const size_t index = body.registryIndex_;
    if (index >= bodies_.size() || bodies_[index] != &body) return;
    // Fills the gap with the last body, so removal takes constant time but does not keep the
    // order. Removing A from [A, B, C] leaves [C, B], and C's index must become 0 or its own
    // removal would fail the check above.
    bodies_[index] = bodies_.back();
    bodies_[index]->registryIndex_ = index;
    bodies_.pop_back();
}

}  // namespace fw
