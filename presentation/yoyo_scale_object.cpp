#include "presentation/yoyo_scale_object.h"

#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"

namespace fletchwold {

void YoyoScaleObject::Start() {
    // The depth scale is left as it is: a zero depth would make the object's matrix singular, and the
    // interface maps pointers through its inverse.
    const float depth = transform()->localScale().z;
    fw::DOScale(transform(), glm::vec3(ScaleTo, ScaleTo, depth), TimeScale).SetLoops(-1, fw::LoopType::Yoyo);
}

}  // namespace fletchwold
