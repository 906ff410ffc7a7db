/*
 * Jumps the target to the peak scale, then tweens it back to 1.
 */
#include "menus/pop_effect.h"

#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace fletchwold {

void PopEffect::Play(fw::Transform* target, float peakScale, float seconds) {
    if (!target) return;
    // Ends a pop still running, so two tweens never compete for the scale.
    fw::Tweens::Kill(target);
    target->SetLocalScale(glm::vec3(peakScale));
    fw::DOScale(target, 1.0f, seconds).SetEase(fw::Ease::OutBack);
}

}  // namespace fletchwold
