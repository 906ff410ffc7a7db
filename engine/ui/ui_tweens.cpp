/*
 * Builds tweens for widget properties, each from a getter, a setter, an end value and a duration.
 * The functions share one shape: a null widget returns an empty handle, otherwise the widget is
 * captured and also set as the tween's target. Where only part of a value is animated, the setter
 * reads the current whole, replaces that part and writes it back.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace fw {

// The getters and setters hold the raw widget: the tween targets it, so they never run once it is gone.

TweenHandle DOFade(Graphic* graphic, float alpha, float duration) {
    if (!graphic) return {};
    Graphic* g = graphic;
    // The colour is read anew at each step, so red, green and blue changed meanwhile by other code
    // survive.
    return Tweens::To([g] { return g->color().a; },
                      [g](float a) {
                          Color c = g->color();
                          c.a = a;
                          g->SetColor(c);
                      },
                      alpha, duration)
        .SetTarget(g);
}

// Writes all four channels, so running it beside DOFade on the same graphic makes both set the
// alpha.
TweenHandle DOColor(Graphic* graphic, const Color& color, float duration) {
    if (!graphic) return {};
    Graphic* g = graphic;
    return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, color, duration)
        .SetTarget(g);
}

// Changes the group's own alpha, which UiTreeWalker multiplies into the graphics below it; their
// colours stay as they are.
TweenHandle DOFade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    CanvasGroup* g = group;
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(g);
}

TweenHandle DOFillAmount(Image* image, float amount, float duration) {
    if (!image) return {};
    Image* i = image;
    return Tweens::To([i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount,
                      duration)
        .SetTarget(i);
}

TweenHandle DOAnchorPos(RectTransform* rect, const glm::vec2& position, float duration) {
    if (!rect) return {};
    RectTransform* r = rect;
    return Tweens::To([r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); },
                      position, duration)
        .SetTarget(r);
}

TweenHandle DOAnchorPosX(RectTransform* rect, float x, float duration) {
    if (!rect) return {};
    RectTransform* r = rect;
    // Only x is animated. If the tween gives 50 while y stands at 40, {50, 40} is written, so
    // DOAnchorPosY can run at the same time.
    return Tweens::To([r] { return r->anchoredPosition().x; },
                      [r](float v) {
                          r->SetAnchoredPosition({v, r->anchoredPosition().y});
                      },
                      x, duration)
        .SetTarget(r);
}

TweenHandle DOAnchorPosY(RectTransform* rect, float y, float duration) {
    if (!rect) return {};
    RectTransform* r = rect;
    // The mirror of DOAnchorPosX: the current x is read at each step and kept.
    return Tweens::To([r] { return r->anchoredPosition().y; },
                      [r](float v) {
                          r->SetAnchoredPosition({r->anchoredPosition().x, v});
                      },
                      y, duration)
        .SetTarget(r);
}

TweenHandle DOSizeDelta(RectTransform* rect, const glm::vec2& size, float duration) {
    if (!rect) return {};
    RectTransform* r = rect;
    return Tweens::To([r] { return r->sizeDelta(); }, [r](glm::vec2 s) { r->SetSizeDelta(s); }, size,
                      duration)
        .SetTarget(r);
}

}  // namespace fw
