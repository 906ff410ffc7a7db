/*
 * Runs one state machine: Enter is the single place where the current state changes, and Advance
 * moves the time through the clip, firing events and spilling leftover time into the next pass or
 * state. Each entry raises a serial number, which Advance and FireEvents compare after callbacks
 * to notice that an event switched states. Entries also record the frame, so a state entered by
 * Play or a trigger waits for the next frame. Time is kept as a fraction of the clip, not in
 * seconds.
 */
#include "engine/anim/animator_layer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/log.h"
#include "engine/app/time.h"

namespace fw {
namespace {

// A frame that spans more passes than this (a tiny clip at a huge speed) drops the rest of its time.
constexpr int kMaxPassesPerFrame = 1000;

}  // namespace

void AnimatorLayer::AddState(AnimatorState state) {
    if (!state.clip) {
        Log::Error("animator: state \"" + state.name + "\" has no clip and is ignored");
        return;
    }
    states_.push_back(std::move(state));
    // Holds for the first accepted state only, as current_ does not go back to -1.
    if (current_ < 0) Enter(0, 0.0f);
}

bool AnimatorLayer::SetDefaultState(std::string_view name) {
    const int index = Find(name);
    if (index < 0) return false;
    // Only a layer that has not run yet starts over in its (new) default state.
    if (!begun_) Enter(index, 0.0f);
    return true;
}

void AnimatorLayer::AddAnyStateTransition(std::string trigger, std::string toState) {
    transitions_.emplace_back(std::move(trigger), std::move(toState));
}

// With duplicate names the first one wins; a later state of that name cannot be reached.
int AnimatorLayer::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorLayer::Trigger(std::string_view trigger) {
    // If a trigger was registered twice, the transition added first is used.
    auto t = std::find_if(transitions_.begin(), transitions_.end(),
                          [trigger](const auto& transition) { return transition.first == trigger; });
    if (t == transitions_.end()) return false;
    begun_ = true;
    const int target = Find(t->second);
    if (target < 0) {
        Log::Warn("animator: trigger \"" + t->first + "\" leads to the unknown state \"" + t->second + "\"");
    } else if (target != current_) {
        Enter(target, 0.0f);
    }
    return true;
}

bool AnimatorLayer::Play(std::string_view state, float normalizedTime) {
    const int target = Find(state);
    if (target < 0) return false;
    begun_ = true;
    // Positive infinity counts as "keep the time" too. Returning without Enter leaves the time,
    // the serial and the events still to come untouched.
    if (!std::isfinite(normalizedTime)) {
        if (target == current_) return true;
        normalizedTime = 0.0f;
    }
    Enter(target, normalizedTime);
    return true;
}

void AnimatorLayer::Enter(int state, float normalizedTime) {
    current_ = state;
    const bool loop = states_[state].clip->loop();
    // Subtracting the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75. Without
    // looping the value is kept as given, and Sample clamps it.
    time_ = loop ? normalizedTime - std::floor(double{normalizedTime}) : normalizedTime;
    fresh_ = true;
    enteredFrame_ = Time::frameCount();
    ++serial_;
}

void AnimatorLayer::Advance(float seconds, const EventSink& fire) {
    if (current_ < 0 || seconds <= 0.0f || enteredFrame_ == Time::frameCount()) return;
    begun_ = true;
    uint32_t serial = serial_;
    double remaining = seconds;
    for (int pass = 0; remaining > 0.0 && pass < kMaxPassesPerFrame; ++pass) {
        const AnimatorState& state = states_[current_];
        // Held apart from the state, which an event could replace.
        const std::shared_ptr<const AnimationClip> clip = state.clip;
        // Looked up before events run. The index stays right if an event adds states, since they
        // are only appended.
        const int next = state.next.empty() ? -1 : Find(state.next);
        const double rate = double{state.speed} / clip->length();  // normalized time per second
        if (rate <= 0.0) return;
        // A finished clip with no next state also stops here each frame, so its events at 1 do not
        // run again.
        if (!clip->loop() && time_ >= 1.0) {
            // Put past its end by Play: nothing left to play here.
            if (next < 0) return;
            Enter(next, 0.0f);
            // Takes over the layer's own entry, so the comparison after the events reacts only to
            // switches they made.
            serial = serial_;
            continue;
        }
        const double to = time_ + remaining * rate;
        if (to < 1.0) {
            if (!FireEvents(*clip, time_, to, fire) || serial != serial_) return;
            time_ = to;
            fresh_ = false;
            return;
        }
        remaining -= (1.0 - time_) / rate;
        if (!FireEvents(*clip, time_, 1.0, fire) || serial != serial_) return;
        if (next >= 0) {
            Enter(next, 0.0f);
            serial = serial_;
        } else if (clip->loop()) {
            time_ = 0.0;
            // Lets events at 0 run on the new pass, even when the time ran out exactly at the wrap
            // and they wait for the next frame.
            fresh_ = true;
        } else {
            time_ = 1.0;
            fresh_ = false;
            return;
        }
    }
}

bool AnimatorLayer::FireEvents(const AnimationClip& clip, double from, double to, const EventSink& fire) {
    const uint32_t serial = serial_;
    for (const AnimationEvent& e : clip.events()) {
        if (e.normalizedTime > to) break;
        // The start is normally left out because the previous call already ran events at that
        // time; with from at 0.5, an event at 0.5 runs only when fresh.
        const bool passed = fresh_ ? e.normalizedTime >= from : e.normalizedTime > from;
        if (!passed) continue;
        if (!fire(e) || serial != serial_) return false;
    }
    return true;
}

void AnimatorLayer::Sample(Pose& pose) const {
    if (current_ < 0) return;
    const AnimationClip& clip = *states_[current_].clip;
    // Clamping affects the pose alone; info() still reports the time Play gave.
    clip.Sample(static_cast<float>(clip.loop() ? time_ : std::clamp(time_, 0.0, 1.0)), pose);
}

AnimatorStateInfo AnimatorLayer::info() const {
    if (current_ < 0) return {};
    const AnimatorState& state = states_[current_];
    return {state.name, static_cast<float>(time_), state.clip->length(), state.clip->loop()};
}

}  // namespace fw
