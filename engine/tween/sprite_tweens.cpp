#include "engine/tween/sprite_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace fw {

// The getters and setters hold the raw renderer: the tween targets it, so they never run once it is gone.

TweenHandle DOFade(SpriteRenderer* renderer, float alpha, float duration) {
    if (!renderer) return {};
    SpriteRenderer* r = renderer;
    return Tweens::To([r] { return r->color().a; },
                      [r](float a) {
                          Color c = r->color();
                          c.a = a;
                          r->SetColor(c);
                      },
                      alpha, duration)
        .SetTarget(r);
}

TweenHandle DOColor(SpriteRenderer* renderer, const Color& color, float duration) {
    if (!renderer) return {};
    SpriteRenderer* r = renderer;
    return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, color, duration)
        .SetTarget(r);
}

}  // namespace fw
