/*
 * Adds a random x/y offset to the local position on each frame of a shake, while Update keeps
 * pulling that position back towards the one recorded in Start. The two meet only in the
 * transform, so overlapping shakes need no shared state.
 */
#include "presentation/my_shaker.h"

#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/transform.h"

namespace fletchwold {

void MyShaker::Start() { _startPosition = transform()->localPosition(); }

void MyShaker::Update() {
    // Capped at 1 so a long frame lands on the rest position instead of overshooting it.
    const float fraction = glm::clamp(fw::Time::deltaTime() * ReturnToNormalSpeed, 0.0f, 1.0f);
    transform()->SetLocalPosition(glm::mix(transform()->localPosition(), _startPosition, fraction));
}

void MyShaker::Shake(float force, float duration, float damper) {
    StartRoutine(Shaking(force, duration, damper));
}

void MyShaker::Shake(const Parameters& parameters) {
    Shake(parameters.Force, parameters.Duration, parameters.Damper);
}

fw::Routine MyShaker::Shaking(float force, float duration, float damper) {
    float elapsed = 0.0f;
    float f = force;
    while (elapsed <= duration) {
        const glm::vec3 offset{fw::Random::Range(-f, f), fw::Random::Range(-f, f), 0.0f};
        transform()->SetLocalPosition(transform()->localPosition() + offset);
        f *= damper;
        co_await fw::NextFrame{};
        elapsed += fw::Time::deltaTime();
    }
}

}  // namespace fletchwold
