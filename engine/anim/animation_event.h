#pragma once
#include <functional>
#include <string>

namespace fw {

/// Something a clip does when its playing time passes a point: call `callback`, or, without one, the
/// handler registered under `handler` on the Animator that plays it (so a shared clip can reach its
/// owner: "OnFight" calls that archer's blade strike).
struct AnimationEvent {
    /// Where in the clip, 0 (start) to 1 (end).
    float normalizedTime = 0.0f;
    std::string handler;
    std::function<void()> callback;
};

}  // namespace fw
