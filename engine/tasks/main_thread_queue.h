#pragma once
#include <functional>

namespace fw {

/// Work handed back to the main thread: what the outside services' results travel through, so that
/// every callback into the game runs between the game's own steps, never on a worker thread. The
/// engine drains the queue once a frame (MainThreadQueueSystem), at the start of the frame.
class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    /// Runs `task` at the next drain. Any thread.
    static void Post(Task task);
    /// Runs `task` at the first drain at or after `unscaledTime` (seconds of the engine's unscaled
    /// time). Any thread.
    static void PostAt(double unscaledTime, Task task);
    /// Runs `task` at the first drain `seconds` of unscaled time from now. Main thread only.
    static void PostAfter(double seconds, Task task);

    /// Runs, in the order they were posted, the tasks due at `unscaledNow`; tasks posted meanwhile
    /// wait for the next drain. Main thread only.
    static void RunDue(double unscaledNow);
    /// Drops every task (a new engine starts from nothing).
    static void Clear();
};

}  // namespace fw
