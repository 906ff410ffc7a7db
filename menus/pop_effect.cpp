#include "menus/pop_effect.h"

#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace fletchwold {

void PopEffect::Play(fw::Transform* target) {
    if (!target) return;
    fw::Tweens::Kill(target);
    target->SetLocalScale(glm::vec3(kPeakScale));
    fw::DOScale(target, 1.0f, kSeconds).SetEase(fw::Ease::OutBack);
}

}  // namespace fletchwold
