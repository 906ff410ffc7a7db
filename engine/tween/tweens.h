#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/color.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace fw {

class Object;

/// Making and stopping tweens. Every tween goes to the engine's TweenSystem, which must have been added
/// (without one, a logged error and an assertion; the handle is empty). Main thread only.
namespace Tweens {

/// Tweens a value from what `getter` returns when the tween starts (after its delay) to `endValue` over
/// `duration` seconds, writing each step through `setter`. Ease OutQuad unless set. Nothing checks what
/// the getter and setter reach: give the tween a target (SetTarget) when they reach an object, so the
/// tween dies with it.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
               float duration);
/// Rounded to the nearest integer at each step (a counter).
TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
               float duration);
TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
               float duration);
/// Channels stay within 0 and 1 even with an overshooting ease.
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
               float duration);

/// Hands a tween made by an engine module (a special kind of value tween) to the system.
TweenHandle Add(std::shared_ptr<Tween> tween);

/// An empty sequence to fill (see Sequence).
Sequence CreateSequence();

/// Stops every tween of `target` (or of a component of that game object) without completing it, or,
/// with `complete`, after jumping it to its end and calling its OnComplete. A sequence holding such a
/// tween goes as a whole. Returns the number of top-level tweens stopped.
int Kill(const Object* target, bool complete = false);
/// Stops every tween.
int KillAll(bool complete = false);
/// Whether a live tween (playing or paused) animates `target` or a component of that game object.
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace fw
