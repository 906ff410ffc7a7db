/*
 * Wraps getters, setters and end values in ValueTween objects and registers them with the current
 * TweenSystem, which keeps the owning pointers. Every creation path, sequences included, ends in
 * Add, so a missing system is handled in one place. Callers get handles holding weak pointers, so
 * keeping one does not prolong a tween's life.
 */
#include "engine/tween/tweens.h"

#include <cassert>
#include <memory>

#include "engine/app/log.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace fw::Tweens {
namespace {

TweenSystem* System() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Error("tweens: no TweenSystem was added to the engine; the tween is ignored");
        // With NDEBUG defined this compiles to nothing, so callers still have to handle the null
        // returned below.
        assert(!"no TweenSystem (see the log)");
    }
    return system;
}

// T is deduced from the two std::function arguments, so each To overload gets its matching
// ValueTween.
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

}  // namespace

TweenHandle Add(std::shared_ptr<Tween> tween) {
    TweenSystem* system = System();
    if (!system || !tween) return {};
    // Taken before the move on the next line, which leaves `tween` empty.
    TweenHandle handle(tween);
    system->Add(std::move(tween));
    return handle;
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
               float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
               float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
               float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
               float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

// Add receives a copy of the pointer, so `sequence` keeps its SequenceTween type for the returned
// handle. A new sequence is not dead, so a false result means that no system took it.
Sequence CreateSequence() {
    auto sequence = std::make_shared<SequenceTween>();
    if (!Add(sequence)) return {};
    return Sequence(sequence);
}

int Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    // Asks Current() directly instead of System(): with no system there is nothing to kill, so the
    // answer is 0 without a logged error.
    return system ? system->Kill(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(complete) : 0;
}

bool IsTweening(const Object* target) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(target);
}

}  // namespace fw::Tweens
