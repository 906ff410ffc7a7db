#pragma once
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace fw {

/// What every tween handle offers: fluent set-up, control and state. `Self` is the handle class, so
/// that set-up calls chain (`Tweens::To(...).SetEase(Ease::Linear).OnComplete(...)`).
///
/// A handle reads as empty once its tween completed, was killed or lost its target; every call on an
/// empty handle does nothing, so a handle can be kept and used safely at any time. Set up a tween in the
/// frame it is made (it starts advancing in the next one). Main thread only.
template <class Self>
class TweenHandleBase {
  public:
    /// True while the tween lives (playing or paused).
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }

    /// Seconds to wait before the first pass (and before OnStart).
    Self& SetDelay(float seconds) {
        return Apply([=](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetEase(Ease ease) {
        return Apply([=](Tween& t) { t.SetEase(ease); });
    }
    /// `loops` passes; -1 loops forever (such a tween cannot go into a sequence).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([=](Tween& t) { t.SetLoops(loops, type); });
    }
    /// True: runs on unscaled time, so it moves while the game is frozen by the time scale.
    Self& SetUpdate(bool unscaled) {
        return Apply([=](Tween& t) { t.SetUnscaled(unscaled); });
    }
    /// Dies silently with `target`; Tweens::Kill(target) and IsTweening(target) find it.
    Self& SetTarget(Object* target) {
        return Apply([=](Tween& t) { t.SetTarget(target); });
    }
    Self& OnStart(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.OnStart(std::move(fn)); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.OnUpdate(std::move(fn)); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.OnComplete(std::move(fn)); });
    }

    /// Stops the tween where it is (no OnComplete); with `complete`, jumps to the end and calls
    /// OnComplete first. A tween inside a sequence is only skipped from then on.
    void Kill(bool complete = false) {
        Apply([=](Tween& t) {
            if (complete) t.Complete();
            t.Kill();
        });
    }
    /// Jumps to the end (of the current pass when endless) and calls OnComplete.
    void Complete() {
        Apply([](Tween& t) { t.Complete(); });
    }
    /// Pause and Play act on top-level tweens; a nested tween follows its sequence.
    void Pause() {
        Apply([](Tween& t) { t.SetPaused(true); });
    }
    void Play() {
        Apply([](Tween& t) { t.SetPaused(false); });
    }
    bool IsPlaying() const {
        auto t = Live();
        return t && !t->paused();
    }
    /// Seconds played after the delay, every pass included; 0 for an empty handle.
    float Elapsed() const {
        auto t = Live();
        return t ? static_cast<float>(t->elapsed()) : 0.0f;
    }

    /// The tween itself, or null once it is dead (for the engine's own tween code).
    std::shared_ptr<Tween> Live() const {
        auto t = tween_.lock();
        return t && !t->dead() ? t : nullptr;
    }

  protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    template <class Fn>
    Self& Apply(Fn&& fn) {
        // Holding the tween keeps it alive through callbacks that kill it.
        if (auto t = Live()) fn(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> tween_;
};

}  // namespace fw
