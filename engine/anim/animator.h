#pragma once
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_layer.h"
#include "engine/anim/animator_state.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/pose.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace fw {

class Transform;

/// The animation controller: layers of named states, each playing a procedural AnimationClip that poses
/// bones (transforms found by name under this game object), switched by triggers, by Play and by a
/// state's `next` at the end of its clip; events of the clips call back into the owner.
///
/// Timing: the Animator plays on game time in LateUpdate, after every Update, routine and tween of the
/// frame, so triggers set and states played during the frame take effect in that frame's pose. Triggers
/// are taken at the next LateUpdate and then forgotten, matched or not. Play poses the bones at once; a
/// state entered by Play or a trigger starts advancing in the next frame, so Play(state, layer, t) shows
/// exactly t. Layers pose in order, a later one overriding the bones it also poses. An inactive object's
/// Animator does not advance and keeps its state. Main thread only.
class Animator : public Behaviour {
  public:
    /// For Play: keep the time if the state plays already, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    /// The most layers an Animator has.
    static constexpr int kMaxLayers = 8;

    Animator();

    /// Adds a state to `layer` (0 to kMaxLayers - 1); a layer's first state is its default one.
    void AddState(AnimatorState state, int layer = 0);
    void SetDefaultState(std::string_view state, int layer = 0);
    /// From any state of `layer`, `trigger` switches to `toState`.
    void AddAnyStateTransition(std::string trigger, std::string toState, int layer = 0);

    /// Asks for the transitions that listen for `trigger` (in every layer) at the next LateUpdate.
    void SetTrigger(std::string_view trigger);
    /// Withdraws a trigger that was not taken yet.
    void ResetTrigger(std::string_view trigger);
    /// Enters `state` of `layer` at once at `normalizedTime` (any value: a looping clip wraps it, another
    /// clip is posed at its nearest end) and poses the bones. Layer -1: the first layer that has the state.
    /// An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);

    /// Multiplies the playing speed of every layer; 0 freezes the pose. Negative values count as 0.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }

    /// The state `layer` plays now (an empty name for a layer without states).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    /// The handler that clip events naming `name` call. Events naming no handler are logged once.
    void SetEventHandler(std::string name, std::function<void()> handler);
    /// Finds the bones again (after the hierarchy under this object changed).
    void Rebind() { bones_.clear(); }

    void Inspect(InspectWriter& writer) const override;

  protected:
    void LateUpdate() override;

  private:
    /// Runs one clip event; false when playing must stop.
    bool FireEvent(const AnimationEvent& event);
    void ApplyPose();
    /// The first transform named `name` in this object's tree (inactive ones included), or null.
    Transform* Bone(const std::string& name);

    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> triggers_;
    std::unordered_map<std::string, std::function<void()>> handlers_;
    std::unordered_map<std::string, Ref<Transform>> bones_;  // an empty Ref: looked for, not found
    Pose pose_;
    float speed_ = 1.0f;
    AnimatorLayer::EventSink sink_;
};

}  // namespace fw
