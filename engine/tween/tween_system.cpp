/*
 * Holds the top-level tweens in a list, advances them once per frame and drops those that are
 * over. Callbacks may add or kill tweens, or start another kill pass, while the list is being
 * walked, so tweens are only marked during a pass. The erase waits until busy_ is back to 0, which
 * leaves it to the outermost pass.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cassert>

#include "engine/app/time.h"

namespace fw {
namespace {
TweenSystem* g_current = nullptr;
}

TweenSystem::TweenSystem() {
    assert(!g_current && "only one TweenSystem may exist");
    g_current = this;
}

TweenSystem::~TweenSystem() {
    if (g_current == this) g_current = nullptr;
}

TweenSystem* TweenSystem::Current() { return g_current; }

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::AfterUpdate(float dt, float unscaledDt) {
    ++busy_;
    const uint64_t frame = Time::frameCount();
    // Callbacks may add tweens (appended, made this frame, so skipped); indices stay valid.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The raw pointer survives a reallocation of the list by a callback: the tween itself does
        // not move, and nothing is erased while busy_ is above 0.
        Tween* tween = tweens_[i].get();
        if (tween->nested() || tween->createdFrame() == frame) continue;
        tween->Advance(tween->unscaled() ? unscaledDt : dt);
    }
    --busy_;
    Sweep();
}

int TweenSystem::Kill(const Object* target, bool complete) {
    // Null has to stop here, since KillMatching takes it to mean every tween.
    return target ? KillMatching(target, complete) : 0;
}

int TweenSystem::KillAll(bool complete) { return KillMatching(nullptr, complete); }

int TweenSystem::KillMatching(const Object* target, bool complete) {
    ++busy_;
    int killed = 0;
    // Completion callbacks may add tweens; indices stay valid.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->nested() || tween->dead() || (target && !tween->UsesTarget(target))) continue;
        // Tweens added by completion callbacks land at the end of the list, where this same loop
        // reaches them and kills them too if they match.
        if (complete) tween->Complete();
        tween->Kill();
        ++killed;
    }
    --busy_;
    Sweep();
    return killed;
}

bool TweenSystem::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& tween) {
        return !tween->nested() && !tween->dead() && tween->UsesTarget(target);
    });
}

size_t TweenSystem::count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return !tween->nested() && !tween->dead();
    }));
}

void TweenSystem::Sweep() {
    if (busy_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& tween) { return tween->nested() || tween->dead(); }),
                  tweens_.end());
}

}  // namespace fw
