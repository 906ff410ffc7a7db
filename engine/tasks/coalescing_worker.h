#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace fw {

/// Runs jobs one at a time off the main thread, where only the newest one matters: a job submitted
/// while an earlier one still waits replaces it (each job must do everything the ones before it would
/// have, as writing a whole document does). At most one job runs at a time. Each job gets a ticket;
/// Wait(ticket) blocks until that job, or a newer one that replaced or followed it, has finished, and
/// answers whether that run succeeded. In the browser, which gives the game no threads, a job runs at
/// once inside Submit. Submit and Wait from the main thread; the job runs on the worker and must touch
/// nothing the main thread changes.
class CoalescingWorker {
  public:
    using Ticket = uint64_t;
    using Job = std::function<bool()>;

    CoalescingWorker();
    /// Runs the waiting job, if any, then stops the worker.
    ~CoalescingWorker();
    CoalescingWorker(const CoalescingWorker&) = delete;
    CoalescingWorker& operator=(const CoalescingWorker&) = delete;

    Ticket Submit(Job job);
    /// True when the job of `ticket` (or a newer one) ran and succeeded; false when it failed.
    bool Wait(Ticket ticket);
    /// Waits for everything submitted so far; the result of the newest.
    bool Flush();
    /// True while a job waits or runs.
    bool Busy();
    /// The ticket of the newest finished job (0 before any) and whether it succeeded.
    std::pair<Ticket, bool> LastFinished();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Job waiting_;
    Ticket submitted_ = 0;
    Ticket waitingTicket_ = 0;
    Ticket finished_ = 0;
    bool finishedOk_ = true;
    bool running_ = false;
    bool stopping_ = false;
#ifndef __EMSCRIPTEN__
    void Work();
    std::thread worker_;
#endif
};

}  // namespace fw
