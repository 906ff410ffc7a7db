#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/bone_curve.h"
#include "engine/anim/pose.h"

namespace fw {

/// A procedural animation: bone keyframes and/or a sampling function that poses bones for a normalized
/// time (0 at the start, 1 at the end), plus events at normalized times. Plain data, shared by every
/// Animator that plays it (hold it in a std::shared_ptr<const AnimationClip>).
class AnimationClip {
  public:
    /// Poses bones for a normalized time; runs after the keyframes, so it may override them.
    using Sampler = std::function<void(Pose&, float normalizedTime)>;

    /// The shortest clip; shorter lengths are raised to it.
    static constexpr float kMinLength = 0.001f;

    /// `length` in seconds of playing at speed 1; `loop`: starts again at the end instead of holding.
    AnimationClip(float length, bool loop);

    float length() const { return length_; }
    bool loop() const { return loop_; }

    AnimationClip& AddRotationKey(std::string_view bone, float normalizedTime, float degrees);
    AnimationClip& AddPositionKey(std::string_view bone, float normalizedTime, const glm::vec2& position);
    AnimationClip& SetSampler(Sampler sampler);
    /// An event that calls the Animator's handler named `handler`.
    AnimationClip& AddEvent(float normalizedTime, std::string handler);
    AnimationClip& AddEvent(float normalizedTime, std::function<void()> callback);

    /// Events in time order (equal times in the order added).
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Writes the pose at `normalizedTime` (already wrapped or clamped by the player) into `pose`.
    void Sample(float normalizedTime, Pose& pose) const;

  private:
    BoneCurve& Curve(std::string_view bone);
    void InsertEvent(AnimationEvent event);

    float length_;
    bool loop_;
    std::vector<BoneCurve> curves_;
    Sampler sampler_;
    std::vector<AnimationEvent> events_;
};

}  // namespace fw
