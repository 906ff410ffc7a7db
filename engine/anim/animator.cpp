/*
 * Drives a stack of layers once a frame and copies the pose they produce onto transforms.
 * LateUpdate first hands the waiting triggers to the layers, then advances each layer, which calls
 * back through the sink for the events it passes, and finally applies the pose. Event callbacks
 * may switch states, add layers or destroy this object, so life is checked again after each step
 * that can run one. Bones are looked up by name and cached until Rebind.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace fw {
namespace {

// Bones whose placement does not change are not written, so that kinematic bodies following them can
// sleep. Angles closer than this (degrees) are the same: reading Euler angles back is not exact.
constexpr float kSameAngle = 1e-3f;

// The shorter way round between two angles in degrees, whatever range each is given in. 350 and
// -10 differ by 360, which fmod turns into 0; 359 and 1 differ by 358, which becomes 2.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

}  // namespace

// The sink captures this object's address, so it works for this instance alone.
Animator::Animator() : sink_([this](const AnimationEvent& e) { return FireEvent(e); }) {}

void Animator::AddState(AnimatorState state, int layer) {
    if (layer < 0 || layer >= kMaxLayers) {
        Log::Error("animator: no layer " + std::to_string(layer) + " for state \"" + state.name + "\"");
        return;
    }
    // Layers below the new one are created too, empty; they add nothing to the pose until they get
    // a state.
    if (layer >= static_cast<int>(layers_.size())) layers_.resize(layer + 1);
    layers_[layer].AddState(std::move(state));
}

void Animator::SetDefaultState(std::string_view state, int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].SetDefaultState(state)) {
        Log::Warn("animator: no state \"" + std::string(state) + "\" to start in");
    }
}

void Animator::AddAnyStateTransition(std::string trigger, std::string toState, int layer) {
    if (layer < 0 || layer >= kMaxLayers) {
        Log::Error("animator: no layer " + std::to_string(layer) + " for trigger \"" + trigger + "\"");
        return;
    }
    if (layer >= static_cast<int>(layers_.size())) layers_.resize(layer + 1);
    layers_[layer].AddAnyStateTransition(std::move(trigger), std::move(toState));
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger already waiting keeps its place: setting A, B, A leaves A, B, so B is still the
    // later one.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) {
        triggers_.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    bool played = false;
    // Any negative layer searches, not just -1. The search ends at the first match, so a state of
    // the same name in a later layer is left alone.
    if (layer < 0) {
        for (AnimatorLayer& l : layers_) {
            if (l.HasState(state)) {
                played = l.Play(state, normalizedTime);
                break;
            }
        }
    } else if (layer < static_cast<int>(layers_.size())) {
        played = layers_[layer].Play(state, normalizedTime);
    }
    if (!played) {
        Log::Warn("animator: no state \"" + std::string(state) + "\" in layer " + std::to_string(layer));
        return;
    }
    ApplyPose();
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return layers_[layer].info();
}

// Also replaces the null entry FireEvent leaves for an unknown name, so a handler registered late
// still works. An empty function mutes the event without a warning.
void Animator::SetEventHandler(std::string name, std::function<void()> handler) {
    handlers_[std::move(name)] = std::move(handler);
}

void Animator::LateUpdate() {
    // Taken in the order they were set; a later trigger wins in a layer that listens for both.
    const std::vector<std::string> triggers = std::move(triggers_);
    // Emptied before any event runs: a trigger set by a handler during the advance below lands in
    // the new list and waits for the next frame.
    triggers_.clear();
    // Must come before the advance. A state entered here carries this frame's number, so its layer
    // skips the advance and the pose shows its start.
    for (const std::string& trigger : triggers) {
        for (AnimatorLayer& layer : layers_) layer.Trigger(trigger);
    }
    const float seconds = Time::deltaTime() * speed_;
    // By index: an event may add states or layers.
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Advance(seconds, sink_);
        // An event may have destroyed this object; the remaining layers and the bones must then be
        // left alone.
        if (!IsAlive()) return;
    }
    ApplyPose();
}

bool Animator::FireEvent(const AnimationEvent& event) {
    if (event.callback) {
        event.callback();
    } else {
        auto found = handlers_.find(event.handler);
        if (found == handlers_.end()) {
            Log::Warn("animator: no handler for the animation event \"" + event.handler + "\"");
            handlers_.emplace(event.handler, nullptr);  // warned once
        } else if (found->second) {
            // A copy: the handler may replace itself.
            std::function<void()> handler = found->second;
            handler();
        }
    }
    // Checked after the call, because the handler may have destroyed or disabled this animator.
    // False ends the event run of the layer that fired.
    return IsAlive() && isActiveAndEnabled();
}

// Walks the tree once per name. A miss is cached as well, so an absent bone does not cost a walk
// each frame, but a bone added later under that name is found only after Rebind.
Transform* Animator::Bone(const std::string& name) {
    auto found = bones_.find(name);
    if (found == bones_.end()) {
        Transform* bone = nullptr;
        gameObject()->Walk(true, [&](const GameObject& o) {
            if (o.name() == name) bone = o.transform();
            return bone == nullptr;
        });
        found = bones_.emplace(name, Ref<Transform>(bone)).first;
    }
    return found->second.Get();
}

// Builds the pose from nothing each time, layer by layer. A transform that no layer poses any more
// is not reset; it stays where it was last put.
void Animator::ApplyPose() {
    if (!IsAlive()) return;
    pose_.Clear();
    for (const AnimatorLayer& layer : layers_) layer.Sample(pose_);
    for (const Pose::Bone& b : pose_.bones()) {
        if (!b.rotationZ && !b.position) continue;
        Transform* bone = Bone(b.name);
        if (!bone) continue;
        if (b.rotationZ) {
            // Bones turn about z; any turn about x and y they have is kept.
            glm::vec3 euler = bone->localEulerAngles();
            // The angle read back may be in another range than the pose's, such as 350 for -10, so
            // a plain comparison would write an unmoved bone each frame.
            if (AngleGap(euler.z, *b.rotationZ) > kSameAngle) {
                euler.z = *b.rotationZ;
                bone->SetLocalEulerAngles(euler);
            }
        }
        if (b.position) {
            const glm::vec3& p = bone->localPosition();
            // Positions are compared exactly, without the tolerance angles need. The pose has no
            // z, so the transform's own is passed back.
            if (p.x != b.position->x || p.y != b.position->y) {
                bone->SetLocalPosition({b.position->x, b.position->y, p.z});
            }
        }
    }
}

void Animator::Inspect(InspectWriter& writer) const {
    const AnimatorStateInfo info = GetCurrentStateInfo(0);
    writer.Field("state", info.name);
    writer.Field("normalizedTime", info.normalizedTime);
    writer.Field("speed", speed_);
}

}  // namespace fw
