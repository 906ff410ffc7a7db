#pragma once
#include "engine/render/color.h"
#include "engine/tween/tween_handle.h"

namespace fw {

class SpriteRenderer;

// Tweens of a sprite renderer's tint. Each one targets the renderer: it dies with it, and
// Tweens::Kill(renderer) or Kill(its game object) stops it. A null renderer gives an empty handle.

/// The alpha only (the colour channels are left to other tweens).
TweenHandle DOFade(SpriteRenderer* renderer, float alpha, float duration);
/// The whole colour, alpha included.
TweenHandle DOColor(SpriteRenderer* renderer, const Color& color, float duration);

}  // namespace fw
