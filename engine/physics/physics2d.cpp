/*
 * Forwards static calls to the PhysicsSystem of the current engine. The pointer is looked up again
 * on each call and not kept, so no state lives here and no stale pointer is left behind when an
 * engine goes.
 */
#include "engine/physics/physics2d.h"

#include "engine/physics/physics_system.h"

namespace fw {
namespace {
// Keep this equal to the vector the PhysicsSystem constructor gives its world, or gravity() would
// change its answer once a system exists.
const glm::vec2 kDefaultGravity(0.0f, -9.81f);
}

glm::vec2 Physics2D::gravity() {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->gravity() : kDefaultGravity;
}

void Physics2D::SetGravity(const glm::vec2& gravity) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    // With no system this is false even for a pair passed to IgnoreLayerCollision earlier, since
    // that call stored nothing.
    return system && system->GetIgnoreLayerCollision(layerA, layerB);
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace fw
