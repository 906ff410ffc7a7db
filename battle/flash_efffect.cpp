/*
 * The loop is a chain: each sweep's completion calls StartFlashEffect, which reads the width
 * again, so a resized Image changes the next sweep.
 */
#include "battle/flash_efffect.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace fletchwold {

namespace {
/// How far past the right edge the shine waits, in interface units.
constexpr float kStartBeyondEdge = 20.0f;
}  // namespace

void FlashEfffect::Start() { StartFlashEffect(Flash.Get()); }

void FlashEfffect::StartFlashEffect(fw::Image* image) {
    if (!image || !Image) return;
    const fw::RectTransform* area = Image->rectTransform();
    const float w = area ? area->rect().width : 0.0f;
    fw::Transform* shine = image->transform();
    // For a width of 200 the shine goes from 220 to -200.
    shine->SetLocalPosition(glm::vec3(w + kStartBeyondEdge, 0.0f, 0.0f));
    fw::Ref<FlashEfffect> self(this);
    fw::Ref<fw::Image> target(image);
    fw::DOLocalMoveX(shine, -w, time)
        .SetDelay(timeDelay)
        .SetEase(fw::Ease::Linear)
        .OnComplete([self, target] {
            // The chain ends quietly once this component or the shine is gone.
            if (self && target) self->StartFlashEffect(target.Get());
        });
}

}  // namespace fletchwold
