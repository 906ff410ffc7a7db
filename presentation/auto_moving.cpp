/*
 * Turns the object a little each frame towards _direction, which StartGame takes from the current
 * rotation and a hit on a block reflects.
 */
#include "presentation/auto_moving.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/utilss.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collision2d.h"

namespace fletchwold {

namespace {
constexpr const char* kBlockTag = "Block";
// A hit this close to head-on (degrees either side of 180) would send the object straight back.
constexpr float kHeadOnMin = 179.0f;
constexpr float kHeadOnMax = 181.0f;
constexpr float kHeadOnTurn = 5.0f;
constexpr glm::vec2 kUp{0.0f, 1.0f};
}  // namespace

void AutoMoving::StartGame() { _direction = transform()->eulerAngles(); }

void AutoMoving::Update() {
    // At speed 15, a frame of 0.02 s covers 0.3 of the remaining turn; the clamp stops a frame
    // longer than 1/15 s from overshooting.
    const float fraction = glm::clamp(SpeedRotate * fw::Time::deltaTime(), 0.0f, 1.0f);
    const glm::quat heading = fw::Transform::EulerToQuat(_direction);
    transform()->SetRotation(glm::slerp(transform()->rotation(), heading, fraction));
}

void AutoMoving::OnCollisionEnter2D(const fw::Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->tag() != kBlockTag || collision.contacts.empty())
        return;
    const float z = glm::radians(_direction.z);
    // The up axis turned by z: 0 degrees gives (0, 1), 90 gives (-1, 0). It follows the heading,
    // not the rotation still catching up.
    const glm::vec2 travel{-std::sin(z), std::cos(z)};
    const glm::vec2 normal = collision.contacts.front().normal;
    const glm::vec2 reflected = glm::reflect(travel, normal);
    _direction.z = Utilss::AngleBetweenVectors(reflected, kUp);
    const float hit = std::fabs(Utilss::AngleBetweenVectors(travel, normal));
    // The extra turn keeps the object from retracing one line between facing blocks.
    if (hit > kHeadOnMin && hit < kHeadOnMax) _direction.z += kHeadOnTurn;
}

}  // namespace fletchwold
