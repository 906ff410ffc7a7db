/*
 * Drives routines from a list of shared states. Start runs one to its first wait, Tick and
 * RunEndOfFrame resume those that are due, and stopping only sets a flag. Sweep then destroys the
 * coroutine frames; Start, Stop and StopOwner leave it to the end of the pass while ticking_ is
 * above zero, so the list does not shrink under the loop.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/app/time.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"

namespace fw {

using detail::RoutineState;
using detail::RoutineWait;

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.handle_ || !owner || !owner->IsAlive() || !owner->gameObject()->activeInHierarchy())
        return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->ownerLife = owner->LifeToken();
    // Takes the frame out of the parameter, whose destructor would otherwise destroy it on return.
    state->top = std::exchange(routine.handle_, {});
    state->current = state->top;
    // Must come before Resume, since the first wait writes through this pointer.
    Routine::Handle::from_address(state->top.address()).promise().state = state.get();
    states_.push_back(state);
    Resume(*state);
    RoutineHandle handle{state};
    if (ticking_ == 0) Sweep();
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock()) s->stopped = true;
    if (ticking_ == 0) Sweep();
}

void RoutineScheduler::StopOwner(const Behaviour* owner) {
    bool any = false;
    for (auto& s : states_) {
        if (s->owner == owner && !s->stopped) {
            s->stopped = true;
            any = true;
        }
    }
    if (any && ticking_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& s : states_) s->stopped = true;
    Sweep();
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done && !s->stopped; }));
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    // A NextFrame taken in frame 10 is due from frame 11, however often Tick runs in frame 10.
    const bool later = Time::frameCount() > s.suspendFrame;
    switch (s.wait) {
        case RoutineWait::Ready:
            return true;
        case RoutineWait::GameSeconds:
            return later && Time::time() >= s.deadline;
        case RoutineWait::RealSeconds:
            return later && Time::unscaledTime() >= s.deadline;
        case RoutineWait::NextFrame:
            return later;
        case RoutineWait::Condition:
            return later && s.condition && s.condition();
        case RoutineWait::EndOfFrame:
        // Neither is resumed by Tick: RunEndOfFrame picks up the first, and a child's own end
        // resumes its parent.
        case RoutineWait::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.running = true;
    // Wait and condition are reset before resuming, because the routine may set its next ones
    // during the call.
    s.wait = RoutineWait::Ready;
    s.condition = nullptr;
    s.current.resume();
    s.running = false;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines started while ticking already ran up to their first wait; they are checked from next frame.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a resumed routine may start another, and the push can reallocate
        // the list.
        std::shared_ptr<RoutineState> s = states_[i];
        if (s->done || s->stopped) continue;
        // The token is asked instead of the owner, a raw pointer that may already dangle.
        if (!s->ownerLife->object) {
            s->stopped = true;
            continue;
        }
        if (IsDue(*s)) Resume(*s);
    }
    --ticking_;
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    ++ticking_;
    // Collected first, so a routine that waits for the end of frame again while being resumed is
    // not resumed twice in this pass.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (auto& s : states_) {
        if (!s->done && !s->stopped && s->wait == RoutineWait::EndOfFrame) due.push_back(s);
    }
    for (auto& s : due) {
        // Checked again because a routine resumed earlier in this loop may have stopped this one.
        if (s->done || s->stopped || !s->ownerLife->object) continue;
        Resume(*s);
    }
    --ticking_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine's frame is destroyed only when none of it is running (a routine may stop itself).
    std::vector<std::shared_ptr<RoutineState>> finished;
    auto keep = std::stable_partition(states_.begin(), states_.end(),
                                      [](const auto& s) { return s->running || (!s->done && !s->stopped); });
    // Moved out of the list before any frame is destroyed, as destructors of a routine's locals
    // may call back into the scheduler and change it.
    finished.assign(std::make_move_iterator(keep), std::make_move_iterator(states_.end()));
    states_.erase(keep, states_.end());
    for (auto& s : finished) {
        s->stopped = true;
        if (s->top) {
            co::coroutine_handle<> top = std::exchange(s->top, {});
            top.destroy();  // destroys nested routines held in its frame too
        }
    }
}

}  // namespace fw
