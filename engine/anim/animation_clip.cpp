/*
 * Builds a clip through chained calls and plays it back into a pose. Keys go to one curve per
 * bone, found by name or created on first use, and events into a list kept sorted by time.
 * Sampling runs the curves first and the optional sampler last; the events are not run here but
 * read by the player through events().
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace fw {

AnimationClip::AnimationClip(float length, bool loop) : length_(std::max(length, kMinLength)), loop_(loop) {}

BoneCurve& AnimationClip::Curve(std::string_view bone) {
    for (BoneCurve& c : curves_) {
        if (c.bone() == bone) return c;
    }
    // The returned reference holds until another bone is added, since growing the vector may move
    // the curves.
    return curves_.emplace_back(std::string(bone));
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view bone, float normalizedTime, float degrees) {
    Curve(bone).AddRotationKey(normalizedTime, degrees);
    return *this;
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view bone, float normalizedTime,
                                             const glm::vec2& position) {
    Curve(bone).AddPositionKey(normalizedTime, position);
    return *this;
}

// Replaces an earlier sampler; an empty one leaves just the keyframes.
AnimationClip& AnimationClip::SetSampler(Sampler sampler) {
    sampler_ = std::move(sampler);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string handler) {
    InsertEvent({normalizedTime, std::move(handler), nullptr});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::function<void()> callback) {
    InsertEvent({normalizedTime, {}, std::move(callback)});
    return *this;
}

void AnimationClip::InsertEvent(AnimationEvent event) {
    // The player stops at the first event past its time, so the order must hold. With events at
    // 0.2 and 0.5, a new one at 0.5 goes last.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.normalizedTime,
                               [](float t, const AnimationEvent& e) { return t < e.normalizedTime; });
    events_.insert(at, std::move(event));
}

void AnimationClip::Sample(float normalizedTime, Pose& pose) const {
    for (const BoneCurve& c : curves_) c.Sample(normalizedTime, pose);
    if (sampler_) sampler_(pose, normalizedTime);
}

}  // namespace fw
