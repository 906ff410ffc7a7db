/*
 * Starts one endless colour tween when the object starts; a sprite takes precedence over an image,
 * and an object with neither is left alone.
 */
#include "presentation/color_yoyo_effect.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

void ColorYoyoEffect::Start() {
    if (auto* sprite = gameObject()->GetComponent<fw::SpriteRenderer>()) {
        // A count of -1 loops without end.
        fw::DOColor(sprite, ToColor, Speed).SetLoops(-1, fw::LoopType::Yoyo);
    } else if (auto* image = gameObject()->GetComponent<fw::Image>()) {
        fw::DOColor(image, ToColor, Speed).SetLoops(-1, fw::LoopType::Yoyo);
    }
}

}  // namespace fletchwold
