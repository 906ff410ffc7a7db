/*
 * Checks that a worker keeps at most one job waiting, the newest, and finishes it before it is
 * destroyed. The first test holds the worker inside a job with a future, so that later submissions
 * must queue behind it.
 */
#include "engine/tasks/coalescing_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace fw {
namespace {

TEST(CoalescingWorkerTest, JobsSubmittedWhileOneRunsCollapseIntoTheNewest) {
    CoalescingWorker worker;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started = false;
    std::vector<int> ran;  // written by the worker only, read after Flush
    worker.Submit([&] {
        started = true;
        released.wait();
        ran.push_back(1);
        return true;
    });
    while (!started) std::this_thread::yield();
    const auto second = worker.Submit([&] {
        ran.push_back(2);
        return true;
    });
    const auto third = worker.Submit([&] {
        ran.push_back(3);
        return false;
    });
    EXPECT_TRUE(worker.Busy());
    // Must come before the waits below, or the first job would block them for good.
    release.set_value();

    EXPECT_FALSE(worker.Wait(second)) << "the second was replaced: waiting for it waits for the third";
    EXPECT_FALSE(worker.Wait(third));
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(worker.LastFinished(), std::make_pair(third, false));
    EXPECT_FALSE(worker.Busy());
}

TEST(CoalescingWorkerTest, DestroyingTheWorkerRunsTheJobStillWaiting) {
    std::atomic<int> runs = 0;
    {
        CoalescingWorker worker;
        worker.Submit([&] { return ++runs > 0; });
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace fw
