#pragma once
#include <functional>
#include <memory>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace fw {

/// One piece of work off the main thread: a worker thread natively; in the browser, which gives the game
/// no threads, an asynchronous call that the page runs after the current frame. The work must hand its
/// result back through MainThreadQueue and touch nothing of the game. Destroying the task waits for the
/// work to end (in the browser it runs the work then, if the page has not yet).
class BackgroundTask {
  public:
    explicit BackgroundTask(std::function<void()> work);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

  private:
#ifdef __EMSCRIPTEN__
    struct Pending;
    static void RunPending(void* pending);
    std::shared_ptr<Pending> pending_;
#else
    std::thread worker_;
#endif
};

}  // namespace fw
