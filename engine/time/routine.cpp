/*
 * Passes control between coroutines through the RoutineState they share. A timed wait records
 * which coroutine to resume and when, then returns to the scheduler; awaiting a Routine jumps
 * straight into the child, whose end jumps back to the parent. The promise's state pointer must be
 * set before the first wait, by the scheduler for the outermost routine and by the parent for a
 * nested one.
 */
#include "engine/time/routine.h"

#include "engine/app/time.h"

namespace fw {
namespace {
void Suspend(Routine::Handle h, detail::RoutineWait wait, double deadline = 0.0) {
    detail::RoutineState* s = h.promise().state;
    s->current = h;
    s->wait = wait;
    s->deadline = deadline;
    // The scheduler compares this with the current frame, so even a wait of 0 seconds lasts until
    // a later frame.
    s->suspendFrame = Time::frameCount();
}
}  // namespace

Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // A nested routine ended: its parent goes on at once, in the same frame.
        p.state->current = p.continuation;
        p.state->wait = detail::RoutineWait::Ready;
        return p.continuation;
    }
    // The outermost routine only marks itself done; its frame stays suspended here until the
    // scheduler destroys it.
    if (p.state) p.state->done = true;
    return co::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

co::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->current = handle_;
    child.state->wait = detail::RoutineWait::Child;
    // Returning the handle starts the child at once; its first wait then replaces Child with its
    // own kind.
    return handle_;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::GameSeconds, Time::time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::RealSeconds, Time::unscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Suspend(h, detail::RoutineWait::Condition);
    // Moved to the state because the scheduler tests the condition there without resuming the
    // coroutine.
    h.promise().state->condition = std::move(condition);
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

}  // namespace fw
