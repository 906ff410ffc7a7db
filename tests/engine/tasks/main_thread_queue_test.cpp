/*
 * Drives the main-thread queue with made-up clock values and checks which tasks each drain runs,
 * and on which thread. Tasks may be posted from a worker, but they run inside RunDue on the thread
 * that calls it.
 */
#include "engine/tasks/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/tasks/background_task.h"

namespace fw {
namespace {

// The queue is static and many tasks capture the fixture, so a task left over from one test would
// touch a destroyed object in the next. Hence it is cleared on both sides.
class MainThreadQueueTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override { MainThreadQueue::Clear(); }
    std::vector<std::string> ran;
};

TEST_F(MainThreadQueueTest, TasksRunInPostOrderOnceDueAndLaterPostsWaitForTheNextDrain) {
    MainThreadQueue::PostAt(2.0, [this] { ran.push_back("at 2"); });
    MainThreadQueue::Post([this] {
        ran.push_back("now");
        MainThreadQueue::Post([this] { ran.push_back("posted while draining"); });
    });
    MainThreadQueue::PostAt(1.0, [this] { ran.push_back("at 1"); });
    // At 1.0 "at 2" is not yet due, "now" runs, and "at 1" runs because a due time equal to the
    // clock counts. The task posted by "now" waits for the drain at 1.5.
    MainThreadQueue::RunDue(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "at 1"}));
    MainThreadQueue::RunDue(1.5);
    EXPECT_EQ(ran.back(), "posted while draining");
    MainThreadQueue::RunDue(2.0);
    EXPECT_EQ(ran.back(), "at 2");
    EXPECT_EQ(ran.size(), 4u);
    MainThreadQueue::RunDue(10.0);
    EXPECT_EQ(ran.size(), 4u) << "each task runs once";
}

TEST_F(MainThreadQueueTest, AWorkersResultRunsOnTheDrainingThread) {
    std::atomic<bool> workerDone = false;
    std::thread::id resultThread;
    {
        BackgroundTask task([&] {
            MainThreadQueue::Post([&] { resultThread = std::this_thread::get_id(); });
            workerDone = true;
        });
    }  // waits for the worker
    EXPECT_TRUE(workerDone);
    MainThreadQueue::RunDue(0.0);
    EXPECT_EQ(resultThread, std::this_thread::get_id());
}

TEST_F(MainThreadQueueTest, ClearDropsWhatIsWaiting) {
    MainThreadQueue::Post([this] { ran.push_back("dropped"); });
    MainThreadQueue::Clear();
    MainThreadQueue::RunDue(100.0);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace fw
