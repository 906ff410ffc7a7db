/*
 * Forwards the sprite fade and colour tweens to the TintTweens templates, instantiated here where
 * the full SpriteRenderer header is included.
 */
#include "engine/tween/sprite_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tint_tweens.h"

namespace fw {

TweenHandle DOFade(SpriteRenderer* renderer, float alpha, float duration) {
    return TintTweens::Fade(renderer, alpha, duration);
}

TweenHandle DOColor(SpriteRenderer* renderer, const Color& color, float duration) {
    return TintTweens::ToColor(renderer, color, duration);
}

}  // namespace fw
