#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace fw {

class Behaviour;

namespace detail {
enum class RoutineWait { Ready, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition, Child };

/// Book-keeping of one started routine (and the routines it awaits). Owned by the scheduler.
struct RoutineState {
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    co::coroutine_handle<> top;
    co::coroutine_handle<> current;  // the innermost coroutine, the one to resume
    RoutineWait wait = RoutineWait::Ready;
    double deadline = 0.0;
    uint64_t suspendFrame = 0;
    std::function<bool()> condition;
    bool done = false;
    bool stopped = false;
    bool running = false;
};
}  // namespace detail

/// A timed routine: a coroutine returning Routine, started with Behaviour::StartRoutine. Inside it,
/// `co_await` one of the waits below, or another Routine (which then runs to its end first).
/// A Routine that is never started or awaited does nothing.
class Routine {
  public:
    struct FinalAwaiter;
    struct promise_type {
        detail::RoutineState* state = nullptr;
        co::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        co::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    co::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Waits the given seconds of game time (scaled; frozen at time scale 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits the given seconds of unscaled time (runs while the game is frozen).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits for the end of this frame (after rendering, before deferred destruction).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; checked now and then once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// A started routine; reads as not running once it finished or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool running() const;

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace fw
