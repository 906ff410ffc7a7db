#include "platform/remote_config/local_remote_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/time.h"
#include "engine/tasks/main_thread_queue.h"

namespace fletchwold {
namespace {

// The fetch reads its file on a worker thread and answers on the main thread: the only code of the game
// that runs on two threads, and what the ThreadSanitizer run of CI exercises.
class LocalRemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::MainThreadQueue::Clear();
        file_ = std::filesystem::path(::testing::TempDir()) /
                ("fw_remote_config_" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override {
        fw::MainThreadQueue::Clear();
        std::filesystem::remove(file_);
    }
    void Write(const std::string& text) { std::ofstream(file_) << text; }
    /// Drains the main-thread queue as the frames of the fetch's round trip would.
    static void AnswerArrives() {
        fw::MainThreadQueue::RunDue(fw::Time::unscaledTime() + LocalRemoteConfig::kFetchSeconds);
    }

    std::filesystem::path file_;
};

TEST_F(LocalRemoteConfigTest, AFetchReadsOnAWorkerAndAnswersOnTheMainThread) {
    Write(R"({"time_watchads": 120, "show_banner": "true"})");
    LocalRemoteConfig config(file_);
    bool answered = false;
    config.FetchAsync(0.0, [&] { answered = true; });
    EXPECT_FALSE(answered) << "nothing answers before the main thread drains its queue";
    AnswerArrives();
    ASSERT_TRUE(answered);
    EXPECT_EQ(config.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(config.GetLong("time_watchads"), 0) << "fetched values wait for ActivateFetched";
    ASSERT_TRUE(config.ActivateFetched());
    EXPECT_EQ(config.GetLong("time_watchads"), 120);
    EXPECT_TRUE(config.GetBool("show_banner"));
}

TEST_F(LocalRemoteConfigTest, AConfigDestroyedWhileItsWorkerReadsAnswersNothing) {
    Write(R"({"time_watchads": 5})");
    bool answered = false;
    {
        LocalRemoteConfig config(file_);
        config.FetchAsync(0.0, [&] { answered = true; });
        config.FetchAsync(0.0, [&] { answered = true; });  // a second read replaces the first
    }
    AnswerArrives();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace fletchwold
