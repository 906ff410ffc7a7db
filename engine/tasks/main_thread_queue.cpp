/*
 * Keeps posted tasks in one shared list behind a mutex, each with the unscaled time from which it
 * may run. Posting appends under the lock; RunDue splits the list into due and waiting tasks, then
 * calls the due ones once the lock is released.
 */
#include "engine/tasks/main_thread_queue.h"

#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/app/time.h"

namespace fw {

namespace {

struct Entry {
    double due = 0.0;
    MainThreadQueue::Task task;
};

struct Queue {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

// Minus infinity is at or before whatever time RunDue is given, so the task needs no clock reading
// here.
void MainThreadQueue::Post(Task task) { PostAt(-std::numeric_limits<double>::infinity(), std::move(task)); }

void MainThreadQueue::PostAt(double unscaledTime, Task task) {
    if (!task) return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.push_back({unscaledTime, std::move(task)});
}

void MainThreadQueue::PostAfter(double seconds, Task task) {
    PostAt(Time::unscaledTime() + seconds, std::move(task));
}

void MainThreadQueue::RunDue(double unscaledNow) {
    std::vector<Task> due;
    {
        Queue& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        std::vector<Entry> waiting;
        for (Entry& entry : queue.entries) {
            if (entry.due <= unscaledNow) {
                due.push_back(std::move(entry.task));
            } else {
                waiting.push_back(std::move(entry));
            }
        }
        queue.entries = std::move(waiting);
    }
    // Outside the lock: a task may post more work.
    for (const Task& task : due) task();
}

void MainThreadQueue::Clear() {
    // Declared outside the locked block so the tasks are destroyed after the unlock; a captured
    // object whose destructor posts would otherwise lock the same mutex twice.
    std::vector<Entry> dropped;
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.entries);
    }
}

}  // namespace fw
