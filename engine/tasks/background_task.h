#pragma once
#include <functional>
#include <thread>

namespace fw {

/// One piece of work off the main thread: a worker thread here (an asynchronous call where threads are
/// missing). The work must hand its result back through MainThreadQueue and touch nothing of the game.
/// Destroying the task waits for the work to end.
class BackgroundTask {
  public:
    explicit BackgroundTask(std::function<void()> work);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

  private:
    std::thread worker_;
};

}  // namespace fw
