#pragma once
#include "engine/render/color.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"

namespace fw {

/// Tweens of anything tinted through `const Color& color()` and `SetColor(const Color&)` that is an
/// Object (a sprite renderer, an interface graphic): the building blocks of the DOFade / DOColor helpers.
/// Each one targets the tinted object: it dies with it and Tweens::Kill finds it. The raw pointer held by
/// the getter and setter is safe for that reason. A null object gives an empty handle.
namespace TintTweens {

/// The alpha only, so that a tween of the colour channels can run beside it.
template <class Tinted>
TweenHandle Fade(Tinted* tinted, float alpha, float duration) {
    if (!tinted) return {};
    return Tweens::To([tinted] { return tinted->color().a; },
                      [tinted](float a) {
                          Color c = tinted->color();
                          c.a = a;
                          tinted->SetColor(c);
                      },
                      alpha, duration)
        .SetTarget(tinted);
}

/// The whole colour, alpha included.
template <class Tinted>
TweenHandle ToColor(Tinted* tinted, const Color& color, float duration) {
    if (!tinted) return {};
    return Tweens::To([tinted] { return tinted->color(); }, [tinted](Color c) { tinted->SetColor(c); }, color,
                      duration)
        .SetTarget(tinted);
}

}  // namespace TintTweens
}  // namespace fw
