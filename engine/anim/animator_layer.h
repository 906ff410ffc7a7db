#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/animator_state.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/pose.h"

namespace fw {

/// One state machine of an Animator: its states, the triggers that switch them and the time in the
/// current one. Used by Animator; main thread only.
class AnimatorLayer {
  public:
    /// Runs one event; false when playing must stop (the animator went away or its state was changed).
    using EventSink = std::function<bool(const AnimationEvent&)>;

    /// The first state added is the default one, entered at once. A state without a clip is refused
    /// (logged).
    void AddState(AnimatorState state);
    /// The state the layer starts in, if it has not run yet. False when there is no such state.
    bool SetDefaultState(std::string_view name);
    /// From any state, `trigger` switches to `toState`.
    void AddAnyStateTransition(std::string trigger, std::string toState);
    bool empty() const { return states_.empty(); }
    bool HasState(std::string_view name) const { return Find(name) >= 0; }

    /// Switches to the state that `trigger` leads to, unless it plays already (a trigger never restarts
    /// the state it is in). Returns whether a transition of this layer listens for it.
    bool Trigger(std::string_view trigger);
    /// Enters `state` at `normalizedTime` at once; NaN or -infinity: keep the time if `state` plays
    /// already, else 0. A state entered this way does not advance in the frame it was entered in. False
    /// when there is no such state.
    bool Play(std::string_view state, float normalizedTime);
    /// Advances by `seconds` of the animator's time (its speed applied), running the events passed and
    /// following `next` states, the leftover time carried into them.
    void Advance(float seconds, const EventSink& fire);
    /// Writes the current pose into `pose`.
    void Sample(Pose& pose) const;
    AnimatorStateInfo info() const;

  private:
    int Find(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    /// Runs the events of `clip` between `from` and `to` (`from` itself included just after an entry or a
    /// wrap). False when playing must stop.
    bool FireEvents(const AnimationClip& clip, double from, double to, const EventSink& fire);

    std::vector<AnimatorState> states_;
    std::vector<std::pair<std::string, std::string>> transitions_;  // trigger, state
    int current_ = -1;
    double time_ = 0.0;   // double: a float sum of frame times drifts across an event's time
    bool fresh_ = true;   // just entered or wrapped: an event at the current time still runs
    bool begun_ = false;  // advanced, played or triggered once
    uint64_t enteredFrame_ = ~uint64_t{0};
    uint32_t serial_ = 0;  // counts entries, so that an event that switches states stops the old one
};

}  // namespace fw
