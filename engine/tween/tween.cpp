#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/tween/sequence_tween.h"

namespace fw {

Tween::Tween() : createdFrame_(Time::frameCount()) {}

Tween::~Tween() = default;

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + LoopDuration() * loops_;
}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetTarget(Object* target) {
    target_ = target;
    targetLife_ = target ? target->LifeToken() : nullptr;
    targetObject_ = nullptr;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        targetObject_ = object;
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        targetObject_ = component->gameObject();
    }
}

bool Tween::TargetDied() const { return targetLife_ && !targetLife_->object; }

bool Tween::dead() const { return dead_ || TargetDied() || (parent_ && parent_->dead()); }

double Tween::elapsed() const { return std::max(0.0, time_ - delay_); }

bool Tween::UsesTarget(const Object* target) const {
    if (!target || !targetLife_ || !targetLife_->object) return false;
    return target_ == target || targetObject_ == target;
}

void Tween::Advance(double seconds) {
    if (dead() || paused_) return;
    GotoTime(time_ + seconds);
}

bool Tween::BeginIfNeeded() {
    if (started_) return true;
    started_ = true;
    Fire(onStart_);
    if (dead()) return false;
    Startup();
    loop_ = 0;
    position_ = kBeforeStart;
    return true;
}

void Tween::GotoTime(double time) {
    if (dead()) return;
    // A nested tween at its end stays there; once a yoyo sequence takes it back it may complete again.
    if (completed_) {
        if (time >= FullDuration() - kTimeEpsilon) return;
        completed_ = false;
    }
    time_ = time;
    if (time < delay_ - kTimeEpsilon) {
        // Only a yoyo sequence playing backwards brings a started tween back into its delay.
        if (started_) StepPassesTo(0, 0.0);
        return;
    }
    if (!BeginIfNeeded()) return;

    const double pass = LoopDuration();
    const double played = std::max(0.0, time - delay_);
    if (pass <= 0.0) {
        // Nothing to play: every pass (even endless ones) ends the moment it starts.
        ApplyAt(loops_ > 0 ? loops_ - 1 : 0, 0.0, true);
        return;
    }
    if (loops_ > 0 && played >= pass * loops_ - kTimeEpsilon) {
        ApplyAt(loops_ - 1, pass, true);
        return;
    }
    const int loop = static_cast<int>(std::floor(played / pass));
    ApplyAt(loop, played - loop * pass, false);
}

void Tween::Complete() {
    if (parent_ || dead()) return;
    if (!BeginIfNeeded()) return;
    const int lastLoop = loops_ > 0 ? loops_ - 1 : loop_;
    time_ = delay_ + LoopDuration() * (lastLoop + 1);
    ApplyAt(lastLoop, LoopDuration(), true);
}

void Tween::ApplyAt(int loop, double position, bool finishing) {
    StepPassesTo(loop, position);
    if (dead()) return;
    Fire(onUpdate_);
    if (dead() || !finishing || completed_) return;
    completed_ = true;
    // A top-level tween is over before its completion runs, so the callback may start a new one freely.
    if (!parent_) dead_ = true;
    Fire(onComplete_);
}

void Tween::StepPassesTo(int loop, double position) {
    const double pass = LoopDuration();
    while (loop_ < loop) {
        Render(loop_, position_, pass);
        if (dead()) return;
        ++loop_;
        if (loopType_ == LoopType::Yoyo) {
            position_ = 0.0;  // the turn is shared by both passes: nothing at it runs twice
        } else {
            RestartPass();
            position_ = kBeforeStart;
        }
        if (dead()) return;
    }
    while (loop_ > loop) {
        Render(loop_, position_, 0.0);
        if (dead()) return;
        --loop_;
        position_ = pass;
    }
    Render(loop_, position_, position);
    position_ = position;
}

void Tween::RewindToStart() {
    time_ = 0.0;
    loop_ = 0;
    position_ = kBeforeStart;
    completed_ = false;
}

void Tween::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    // The callback may replace itself (or kill this tween): call a copy.
    std::function<void()> call = fn;
    call();
}

}  // namespace fw
