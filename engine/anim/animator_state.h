#pragma once
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"

namespace fw {

/// A state of an Animator layer: a clip played at a speed, and optionally the state that follows when the
/// clip reaches its end. Plain data: `animator->AddState({.name = "fight", .clip = fightClip})`.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Multiplies the Animator's speed in this state; 0 holds the pose wherever Play put it.
    float speed = 1.0f;
    /// Entered when the clip reaches its end (a looping clip: the end of its first pass); empty: none, a
    /// looping clip starts again and any other holds its last pose.
    std::string next;
};

}  // namespace fw
