/*
 * Passes jobs to one worker through a single slot, where a new job overwrites one not yet started.
 * Tickets rise by one per submission, and one condition variable signals both new work and
 * finished work. Without threads, Submit runs the job itself.
 */
#include "engine/tasks/coalescing_worker.h"

#include <utility>

namespace fw {

#ifdef __EMSCRIPTEN__

CoalescingWorker::CoalescingWorker() = default;
CoalescingWorker::~CoalescingWorker() = default;

CoalescingWorker::Ticket CoalescingWorker::Submit(Job job) {
    finishedOk_ = job();
    finished_ = ++submitted_;
    return finished_;
}

#else

// The thread starts at once and uses the other members, so worker_ must stay declared last, after
// all of them.
CoalescingWorker::CoalescingWorker() : worker_([this] { Work(); }) {}

CoalescingWorker::~CoalescingWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

CoalescingWorker::Ticket CoalescingWorker::Submit(Job job) {
    Ticket ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++submitted_;
        waiting_ = std::move(job);
        waitingTicket_ = ticket;
    }
    changed_.notify_all();
    return ticket;
}

void CoalescingWorker::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        // Reached only when stopping with an empty slot, so a job still waiting at destruction
        // runs first.
        if (!waiting_) return;
        Job job = std::move(waiting_);
        waiting_ = nullptr;
        const Ticket ticket = waitingTicket_;
        running_ = true;
        // Unlocked while the job runs, so Submit can fill the slot meanwhile.
        lock.unlock();
        const bool ok = job();
        lock.lock();
        running_ = false;
        finished_ = ticket;
        finishedOk_ = ok;
        changed_.notify_all();
    }
}

#endif

bool CoalescingWorker::Wait(Ticket ticket) {
    std::unique_lock lock(mutex_);
    // Tickets can be skipped: if 2 and 3 arrive while 1 runs, finished_ goes from 1 to 3, and
    // Wait(2) returns the result of 3.
    changed_.wait(lock, [&] { return finished_ >= ticket; });
    return finishedOk_;
}

bool CoalescingWorker::Flush() {
    Ticket newest = 0;
    {
        std::lock_guard lock(mutex_);
        newest = submitted_;
    }
    // Before any submission this is Wait(0), which returns true at once.
    return Wait(newest);
}

bool CoalescingWorker::Busy() {
    std::lock_guard lock(mutex_);
    return running_ || waiting_ != nullptr;
}

}  // namespace fw

namespace fw {

std::pair<CoalescingWorker::Ticket, bool> CoalescingWorker::LastFinished() {
    std::lock_guard lock(mutex_);
    return {finished_, finishedOk_};
}

}  // namespace fw
