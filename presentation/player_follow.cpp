#include "presentation/player_follow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/object/transform.h"

namespace fletchwold {

namespace {
/// Spherical interpolation of two position vectors: the direction turns along the arc between them while
/// the length moves linearly, as for a camera swinging round to its place.
glm::vec3 SlerpVector(const glm::vec3& from, const glm::vec3& to, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = glm::mix(fromLength, toLength, t);
    if (angle < 1e-5f) return glm::normalize(glm::mix(a, b, t)) * length;
    const float s = std::sin(angle);
    const glm::vec3 direction = (std::sin((1.0f - t) * angle) * a + std::sin(t * angle) * b) / s;
    return direction * length;
}
}  // namespace

void PlayerFollow::Start() {
    if (PlayerTransform) _cameraOffset = transform()->position() - PlayerTransform->position();
}

void PlayerFollow::LateUpdate() {
    if (!PlayerTransform) return;
    const glm::vec3 target = PlayerTransform->position() + _cameraOffset;
    transform()->SetPosition(SlerpVector(transform()->position(), target, SmoothFactor));
    if (!LookAtPlayer) return;
    const glm::vec3 towards = PlayerTransform->position() - transform()->position();
    if (glm::length(towards) > 1e-6f) {
        transform()->SetRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace fletchwold
