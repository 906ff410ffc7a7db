/*
 * Keeps a bone's rotation and position keys in two separate lists, each sorted by time with no
 * time twice, and interpolates linearly between neighbours. A list without keys writes nothing, so
 * that part of the pose stays as it was.
 */
#include "engine/anim/bone_curve.h"

#include <algorithm>

namespace fw {

template <class T>
void BoneCurve::AddKey(std::vector<Key<T>>& keys, float time, const T& value) {
    auto at =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key<T>& k, float t) { return k.time < t; });
    // Replacing keeps times distinct, so Interpolate does not divide by zero.
    if (at != keys.end() && at->time == time) {
        at->value = value;
    } else {
        keys.insert(at, {time, value});
    }
}

// Needs at least one key; Sample checks that. Times outside the keys hold the nearest end value.
// With 10 at 0.2 and 30 at 0.6, time 0.3 gives f = 0.25 and so 15. Angles are plain numbers here:
// 350 to 10 turns back through 180.
template <class T>
T BoneCurve::Interpolate(const std::vector<Key<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float f = (time - prev->time) / (next->time - prev->time);
    return prev->value + (next->value - prev->value) * f;
}

void BoneCurve::AddRotationKey(float normalizedTime, float degrees) {
    AddKey(rotation_, normalizedTime, degrees);
}

void BoneCurve::AddPositionKey(float normalizedTime, const glm::vec2& position) {
    AddKey(position_, normalizedTime, position);
}

void BoneCurve::Sample(float normalizedTime, Pose& pose) const {
    if (!rotation_.empty()) pose.SetRotation(bone_, Interpolate(rotation_, normalizedTime));
    if (!position_.empty()) pose.SetPosition(bone_, Interpolate(position_, normalizedTime));
}

}  // namespace fw
