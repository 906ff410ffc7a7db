#pragma once
#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/tween/tween_handle.h"

namespace fw {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface widgets. Each one targets the widget it changes: it dies with it, and
// Tweens::Kill(widget) or Kill(its game object) stops it. A null widget gives an empty handle.

/// The alpha of an image's or a label's colour (the colour channels are left to other tweens).
TweenHandle DOFade(Graphic* graphic, float alpha, float duration);
/// A graphic's whole colour, alpha included.
TweenHandle DOColor(Graphic* graphic, const Color& color, float duration);
/// A transparency group's alpha.
TweenHandle DOFade(CanvasGroup* group, float alpha, float duration);
/// An image's fill amount (kept within 0..1).
TweenHandle DOFillAmount(Image* image, float amount, float duration);
/// The anchored position, both axes or one (the other is left free for other tweens).
TweenHandle DOAnchorPos(RectTransform* rect, const glm::vec2& position, float duration);
TweenHandle DOAnchorPosX(RectTransform* rect, float x, float duration);
TweenHandle DOAnchorPosY(RectTransform* rect, float y, float duration);
TweenHandle DOSizeDelta(RectTransform* rect, const glm::vec2& size, float duration);

}  // namespace fw
