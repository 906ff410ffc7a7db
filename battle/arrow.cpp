#include "battle/arrow.h"

#include <cmath>

#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace fletchwold {

void Arrow::Update() {
    TimeLife += fw::Time::deltaTime();
    if (TimeLife > kKeepLaunchRotation && IsFly) RotationChangeWhiteFlying();
}

void Arrow::RotationChangeWhiteFlying() {
    if (!Body) return;
    const glm::vec2 v = Body->velocity();
    transform()->SetRotation(glm::angleAxis(std::atan2(v.y, v.x), glm::vec3(0, 0, 1)));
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
