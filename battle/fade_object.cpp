/*
 * Start launches one endless tween: with the defaults the alpha goes from its starting value to 0
 * in one second and back in the next.
 */
#include "battle/fade_object.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

void FadeObject::Start() {
    if (auto* sprite = GetComponent<fw::SpriteRenderer>()) {
        fw::DOFade(sprite, FadeTo, Speed).SetLoops(-1, fw::LoopType::Yoyo);
    } else if (auto* image = GetComponent<fw::Image>()) {
        fw::DOFade(image, FadeTo, Speed).SetLoops(-1, fw::LoopType::Yoyo);
    }
}

}  // namespace fletchwold
