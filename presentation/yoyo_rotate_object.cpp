/*
 * Sets the starting angle once and leaves an endless back-and-forth rotation to a tween, so no
 * per-frame method is needed.
 */
#include "presentation/yoyo_rotate_object.h"

#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"

namespace fletchwold {

void YoyoRotateObject::Start() {
    transform()->SetLocalEulerAngles({0.0f, 0.0f, BeginAngle});
    fw::DOLocalRotate(transform(), {0.0f, 0.0f, EndAngle}, TimeRotate)
        .SetDelay(TimeDelay)
        .SetLoops(-1, fw::LoopType::Yoyo);
}

}  // namespace fletchwold
