/*
 * Eases the object's rotation towards the direction of a target in the x/y plane. While no target
 * is set, Update only counts time and calls FindPlayer once a second; SetTarget can supply one
 * directly.
 */
#include "presentation/rotate_follow_target.h"

#include <glm/gtc/quaternion.hpp>

#include "core/utilss.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

namespace fletchwold {

namespace {
/// The player's archer carries its class's name as its object's name.
constexpr const char* kPlayerName = "Player";
constexpr float kSearchInterval = 1.0f;
}  // namespace

void RotateFollowTarget::SetTarget(fw::Transform* target) { _target = target; }

void RotateFollowTarget::FindPlayer() {
    if (fw::GameObject* player = fw::World::Current().Find(kPlayerName)) _target = player->transform();
}

void RotateFollowTarget::Update() {
    if (!_target) {
        _time += fw::Time::deltaTime();
        if (_time >= kSearchInterval) {
            _time = 0.0f;
            FindPlayer();
        }
        return;
    }
    const glm::vec2 towards = glm::vec2(_target->position() - transform()->position());
    // A target straight on top of the object has no direction, and normalizing a zero vector would
    // give NaN.
    if (glm::length(towards) < 1e-6f) return;
    const float angle = Utilss::AngleBetweenVectors(glm::normalize(towards), {0.0f, 1.0f});
    const int jitter = fw::Random::Range(-RandomAngle, RandomAngle);
    const glm::quat aim = fw::Transform::EulerToQuat({0.0f, 0.0f, angle + static_cast<float>(jitter)});
    // At speed 2, a frame of 0.1 s covers a fifth of the remaining turn; the cap stops slerp from
    // overshooting.
    const float fraction = glm::clamp(_rotateSpeed * fw::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetRotation(glm::slerp(transform()->rotation(), aim, fraction));
}

}  // namespace fletchwold
