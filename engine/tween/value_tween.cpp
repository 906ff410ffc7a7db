/*
 * Animates a value by turning a time position into a mix of two ends and passing it to a setter.
 * Startup samples the getter into start_, which Render and RewindToStart then rely on. Once the
 * target has died, neither the getter nor the setter is called. The template bodies live here, so
 * a further value type needs its own instantiation at the end and a matching extern line in the
 * header.
 */
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>

namespace fw {
namespace {

// The value `progress` of the way from `a` to `b`; progress leaves [0, 1] with overshooting eases and
// incremental loops.
template <class T>
T Mix(const T& a, const T& b, float progress) {
    return a + (b - a) * progress;
}

// As a non-template overload it is preferred for int, and it rounds instead of truncating: 0 to 3
// at 0.5 gives 2.
int Mix(int a, int b, float progress) {
    return static_cast<int>(std::lround(a + static_cast<double>(b - a) * progress));
}

Color Mix(const Color& a, const Color& b, float progress) {
    // Out-of-range channels would make the renderer's byte conversion overflow.
    auto channel = [progress](float x, float y) { return std::clamp(x + (y - x) * progress, 0.0f, 1.0f); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float duration)
    : end_(endValue),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      duration_(duration > 0.0f ? duration : 0.0) {}

template <class T>
void ValueTween<T>::Startup() {
    if (getter_ && !TargetDied()) start_ = getter_();
}

template <class T>
void ValueTween<T>::Render(int loop, double /*from*/, double to) {
    if (!setter_ || TargetDied()) return;
    const bool backwards = Backwards(loop);
    float eased;
    if (duration_ <= 0.0) {
        eased = backwards ? 0.0f : 1.0f;
    } else {
        // A backwards loop mirrors the time: with duration 2 and `to` 0.5, local is 1.5 and the
        // ease is read at 0.75.
        const double local = backwards ? duration_ - to : to;
        eased = Evaluate(ease(), static_cast<float>(local / duration_));
    }
    // Incremental loops continue from the previous end: loop 2 with eased 0.25 gives 2.25, so 10
    // to 20 yields 32.5.
    const float progress = eased + (loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f);
    setter_(Mix(start_, end_, progress));
}

template <class T>
void ValueTween<T>::RewindToStart() {
    Tween::RewindToStart();
    if (started() && setter_ && !TargetDied()) setter_(start_);
}

template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<Color>;

}  // namespace fw
