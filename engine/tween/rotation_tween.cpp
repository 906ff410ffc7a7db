/*
 * Settles the turning direction at start-up: in Fast mode each end angle is rewritten to lie
 * within half a turn of its start.
 */
#include "engine/tween/rotation_tween.h"

#include <cmath>

namespace fw {
namespace {

// The turn from `from` to `to` in (-180, 180].
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

RotationTween::RotationTween(Getter getter, Setter setter, glm::vec3 endDegrees, float duration,
                             RotateMode mode)
    : ValueTween(std::move(getter), std::move(setter), endDegrees, duration), mode_(mode) {}

void RotationTween::Startup() {
    ValueTween::Startup();
    if (mode_ != RotateMode::Fast) return;
    // From 350 to 10 the remainder is -340, wrapped to 20, so the end becomes 370 and the angle
    // rises through 360.
    for (int axis = 0; axis < 3; ++axis) end_[axis] = start_[axis] + ShortestTurn(start_[axis], end_[axis]);
}

}  // namespace fw
