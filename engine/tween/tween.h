#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace fw {

class GameObject;
class SequenceTween;

/// One node of a tween tree: a value tween or a sequence. Owned by the TweenSystem while it runs at the
/// top, or by its sequence once nested; callers hold it through a TweenHandle or a Sequence.
///
/// Timing: a tween's time runs from 0 through its delay, then through `loops` passes of LoopDuration()
/// seconds. Time is set absolutely (GotoTime), never stepped, so the leftover of a finished child is
/// carried into the next child of a sequence and chains never drift.
/// Life: a top-level tween dies when it completes or is killed; a tween with a target dies silently (no
/// further callbacks) the moment its target is destroyed. An inactive target still animates.
/// Callbacks may create, kill or complete any tween, their own included. Main thread only.
class Tween {
  public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Seconds of one pass (without delay and loops).
    virtual double LoopDuration() const = 0;
    /// Delay plus every pass, in seconds; infinity with endless loops.
    double FullDuration() const;

    /// Seconds waited before the first pass starts.
    void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
    /// `loops` passes (0 counts as 1); -1 (any negative) loops forever.
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease) { ease_ = ease; }
    Ease ease() const { return ease_; }
    /// Runs on unscaled time (ignores the time scale). Only a top-level tween's setting counts: a sequence
    /// drives its children on its own time.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    bool unscaled() const { return unscaled_; }
    /// Binds the tween to `target`'s life (it dies silently with it) and lets Kill(target) find it. A
    /// component target is also found through its game object.
    void SetTarget(Object* target);

    /// Once, when the delay is over, just before the first pass is applied.
    void OnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    /// After every step that applied the tween.
    void OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    /// When the last pass ends (for a nested tween: every time its sequence runs it to its end).
    void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    /// Killed, completed (top-level tweens end there), target gone, or inside a sequence that is.
    bool dead() const;
    bool nested() const { return parent_ != nullptr; }
    /// A root that is paused does not advance; nested tweens follow their sequence.
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    /// Seconds played since the delay ended, every pass included.
    double elapsed() const;
    /// True once the delay is over and the first pass began.
    bool started() const { return started_; }
    /// The frame in which the tween was made: it advances from the next frame on.
    uint64_t createdFrame() const { return createdFrame_; }

    /// Whether this tween (or any tween inside it) animates `target` or a component of that game object.
    virtual bool UsesTarget(const Object* target) const;

    /// Top level: advances by `seconds` (ignored when paused or dead).
    void Advance(double seconds);
    /// Moves to `time` seconds since the tween began (delay included) and applies the values there.
    void GotoTime(double time);
    /// Stops at once, without applying anything more or calling OnComplete.
    void Kill() { dead_ = true; }
    /// Top level: jumps to the end (of the current pass when looping forever), calls OnComplete, then
    /// dies. Ignored for nested tweens, which follow their sequence.
    void Complete();

  protected:
    Tween();

    /// Sentinel position: a pass that has not begun (so that anything placed at 0 still runs).
    static constexpr double kBeforeStart = -1.0;
    /// Times within this of an end count as having reached it (float frame times add up unevenly).
    static constexpr double kTimeEpsilon = 1e-6;

    /// Reads the start values, once, when the first pass begins.
    virtual void Startup() {}
    /// Applies the pass `loop` moving from position `from` to `to` (seconds into the pass, `from` may
    /// be kBeforeStart). Positions are in playing order: a yoyo pass maps them backwards itself.
    virtual void Render(int loop, double from, double to) = 0;
    /// Back to the state before its first pass, values included (a restarting sequence does it to its
    /// children so that a new pass begins from the same values). Start values are kept.
    virtual void RewindToStart();
    /// A new pass begins after a restart (not after a yoyo turn).
    virtual void RestartPass() {}

    /// Whether pass `loop` plays backwards.
    bool Backwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    LoopType loopType() const { return loopType_; }
    bool TargetDied() const;

  private:
    friend class SequenceTween;

    void Fire(const std::function<void()>& fn);
    /// Starts the tween (OnStart, start values) if it has not begun; false if OnStart killed it.
    bool BeginIfNeeded();
    void ApplyAt(int loop, double position, bool finishing);
    void StepPassesTo(int loop, double position);

    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;

    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;

    const Object* target_ = nullptr;
    const GameObject* targetObject_ = nullptr;  // the target's game object (itself for a game object)
    std::shared_ptr<detail::LifeToken> targetLife_;

    SequenceTween* parent_ = nullptr;
    uint64_t createdFrame_ = 0;
    double time_ = 0.0;
    int loop_ = 0;
    double position_ = kBeforeStart;
    bool started_ = false;
    bool completed_ = false;
    bool paused_ = false;
    bool dead_ = false;
};

}  // namespace fw
