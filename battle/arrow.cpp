#include "battle/arrow.h"

#include <cmath>

#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"

namespace fletchwold {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void Arrow::FixedUpdate() {
    TimeLife += fw::Time::fixedDeltaTime();
    if (!IsFly) return;
    if (TimeLife > kKeepLaunchRotation) TurnWithFlight();
    if (OutOfReach()) fw::Destroy(gameObject());
}

bool Arrow::OutOfReach() const {
    const fw::Camera* view = fw::Camera::main();
    if (!view || !Body) return false;
    const glm::vec2 velocity = Body->velocity();
    const glm::vec2 half = view->viewSize() * 0.5f;
    const glm::vec3 at = transform()->position() - view->transform()->position();
    if (velocity.y < 0.0f && at.y < -half.y - kRemoveBelowView) return true;
    return std::abs(at.x) > half.x + kRemoveBesideView && at.x * velocity.x > 0.0f;
}

void Arrow::TurnWithFlight() {
    if (!Body || !Body->simulated() || Body->isKinematic()) return;
    const float dt = fw::Time::fixedDeltaTime();
    // The velocity the step will give: gravity, then the linear damping, as the solver applies them.
    const glm::vec2 v = (Body->velocity() + fw::Physics2D::gravity() * (Body->gravityScale() * dt)) /
                        (1.0f + dt * Body->drag());
    const float turn = std::remainder(std::atan2(v.y, v.x) - glm::radians(Body->rotation()), 2.0f * kPi);
    // The solver damps the spin before it turns the body by it.
    Body->SetAngularVelocity(glm::degrees(turn / dt) * (1.0f + dt * Body->angularDrag()));
}

void Arrow::OnContact(fw::Collider2D* struck) {
    // One arrow, one end: an arrow already stopped by this step's earlier contact ignores the rest.
    const bool inFlight = OwnColliderEnabled();
    Bullet::OnContact(struck);
    if (!inFlight || !struck) return;
    fw::GameObject* other = struck->gameObject();
    const bool obstacle = other->CompareTag("Obs");
    if (!obstacle && !other->CompareTag("Ground") && !other->CompareTag("Shield")) return;
    IsFly = false;
    StopBody();
    if (obstacle) {
        transform()->SetParent(other->transform(), true);
    } else {
        StartRoutine(_Destroy());
    }
    HideTrail();
}

fw::Routine Arrow::_Destroy() {
    co_await fw::WaitForSeconds{kRemoveAfter};
    fw::Destroy(gameObject());
}

}  // namespace fletchwold
