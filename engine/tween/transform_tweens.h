#pragma once
#include <glm/glm.hpp>

#include "engine/tween/rotate_mode.h"
#include "engine/tween/tween_handle.h"

namespace fw {

class Transform;

// Tweens of a transform's placement. Each one targets the transform: it dies with it, and
// Tweens::Kill(transform) or Kill(its game object) stops it. Durations in seconds; the start is read
// when the tween starts (after its delay). A null transform gives an empty handle.

/// World position.
TweenHandle DOMove(Transform* transform, const glm::vec3& position, float duration);
TweenHandle DOMoveX(Transform* transform, float x, float duration);
TweenHandle DOMoveY(Transform* transform, float y, float duration);
/// Local position.
TweenHandle DOLocalMove(Transform* transform, const glm::vec3& position, float duration);
TweenHandle DOLocalMoveX(Transform* transform, float x, float duration);
TweenHandle DOLocalMoveY(Transform* transform, float y, float duration);
/// Local scale.
TweenHandle DOScale(Transform* transform, const glm::vec3& scale, float duration);
/// The same scale on all three axes.
TweenHandle DOScale(Transform* transform, float scale, float duration);
/// World rotation as Euler angles in degrees.
TweenHandle DORotate(Transform* transform, const glm::vec3& degrees, float duration,
                     RotateMode mode = RotateMode::Fast);
/// Local rotation as Euler angles in degrees.
TweenHandle DOLocalRotate(Transform* transform, const glm::vec3& degrees, float duration,
                          RotateMode mode = RotateMode::Fast);

}  // namespace fw
