/*
 * Builds each transform tween from a getter, a setter and an end value, then registers it through
 * Tweens and binds it to the transform. The public functions choose world or local space and, for
 * one-axis moves, the component index; Move, MoveAxis and Rotate do the building, while scaling
 * builds its own tween. Nothing is read from the transform during these calls, since the getter
 * only runs once the tween starts.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/object/transform.h"
#include "engine/tween/rotation_tween.h"
#include "engine/tween/tweens.h"

namespace fw {
namespace {

// The getters and setters hold the raw transform: the tween targets it, so they never run once the
// transform is gone.

glm::vec3 ReadPosition(const Transform* t, bool local) { return local ? t->localPosition() : t->position(); }

void WritePosition(Transform* t, bool local, const glm::vec3& p) {
    if (local) {
        t->SetLocalPosition(p);
    } else {
        t->SetPosition(p);
    }
}

TweenHandle Move(Transform* t, bool local, const glm::vec3& end, float duration) {
    // Must come before the tween is made: SetTarget(nullptr) binds no life, so the tween would
    // stay alive and its getter would dereference null.
    if (!t) return {};
    return Tweens::To([t, local] { return ReadPosition(t, local); },
                      [t, local](glm::vec3 p) { WritePosition(t, local, p); }, end, duration)
        .SetTarget(t);
}

// One axis only, so that tweens of the other axes can run at the same time.
TweenHandle MoveAxis(Transform* t, bool local, int axis, float end, float duration) {
    if (!t) return {};
    return Tweens::To([t, local, axis] { return ReadPosition(t, local)[axis]; },
                      [t, local, axis](float v) {
                          // Reads the whole position again at every step, so an x tween and a y
                          // tween running together keep each other's latest value. With p at (2,
                          // 5, 0), axis 0 and v = 3, it writes (3, 5, 0).
                          glm::vec3 p = ReadPosition(t, local);
                          p[axis] = v;
                          WritePosition(t, local, p);
                      },
                      end, duration)
        .SetTarget(t);
}

TweenHandle Rotate(Transform* t, bool local, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (!t) return {};
    auto read = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto write = [t, local](glm::vec3 e) {
        if (local) {
            t->SetLocalEulerAngles(e);
        } else {
            t->SetEulerAngles(e);
        }
    };
    // Built directly instead of through Tweens::To, because a RotationTween also takes the mode;
    // Add registers it just the same.
    return Tweens::Add(std::make_shared<RotationTween>(read, write, degrees, duration, mode)).SetTarget(t);
}

}  // namespace

TweenHandle DOMove(Transform* transform, const glm::vec3& position, float duration) {
    return Move(transform, false, position, duration);
}
TweenHandle DOMoveX(Transform* transform, float x, float duration) {
    return MoveAxis(transform, false, 0, x, duration);
}
TweenHandle DOMoveY(Transform* transform, float y, float duration) {
    return MoveAxis(transform, false, 1, y, duration);
}
TweenHandle DOLocalMove(Transform* transform, const glm::vec3& position, float duration) {
    return Move(transform, true, position, duration);
}
TweenHandle DOLocalMoveX(Transform* transform, float x, float duration) {
    return MoveAxis(transform, true, 0, x, duration);
}
TweenHandle DOLocalMoveY(Transform* transform, float y, float duration) {
    return MoveAxis(transform, true, 1, y, duration);
}

TweenHandle DOScale(Transform* transform, const glm::vec3& scale, float duration) {
    if (!transform) return {};
    Transform* t = transform;
    return Tweens::To([t] { return t->localScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, scale,
                      duration)
        .SetTarget(t);
}
TweenHandle DOScale(Transform* transform, float scale, float duration) {
    // The vec3 argument selects the overload above, which also handles a null transform.
    return DOScale(transform, glm::vec3(scale), duration);
}

TweenHandle DORotate(Transform* transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return Rotate(transform, false, degrees, duration, mode);
}
TweenHandle DOLocalRotate(Transform* transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return Rotate(transform, true, degrees, duration, mode);
}

}  // namespace fw
