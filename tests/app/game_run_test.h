#pragma once
// Whole runs of the real game binary through its automation driver, each run a fresh process on the
// test's own data folder, as a player's device would start the game again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/sqlite_key_value_store.h"

namespace fletchwold {

class GameRunTest : public ::testing::Test {
  public:
    /// The game binary of this build: app/fletchwold beside the tests folder of the test binary.
    static std::filesystem::path GameBinary() {
        return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
               "fletchwold";
    }

  protected:
    void SetUp() override {
        if (!std::filesystem::exists(GameBinary()))
            GTEST_SKIP() << "the game binary is not built: " << GameBinary();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id too: other checkouts may run the same test at the same time.
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string("fw_run_") + std::to_string(::getpid()) + "_" + test->test_suite_name() +
                    "_" + test->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir_); }

    /// Starts the game headless on the data folder with `flags`, sends `commands` and returns the answer
    /// lines (one per command).
    std::vector<std::string> Run(const std::vector<std::string>& commands, const std::string& flags = "") {
        const std::filesystem::path input = dataDir_ / "commands.txt";
        const std::filesystem::path output = dataDir_ / "answers.txt";
        {
            std::ofstream out(input);
            for (const std::string& command : commands) out << command << '\n';
        }
        const std::string line = GameBinary().string() + " --headless --drive --seed 7 --data-dir " +
                                 dataDir_.string() + " " + flags + " < " + input.string() + " > " +
                                 output.string() + " 2> " + (dataDir_ / "log.txt").string();
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        std::vector<std::string> answers;
        std::ifstream in(output);
        for (std::string answer; std::getline(in, answer);) answers.push_back(answer);
        EXPECT_EQ(answers.size(), commands.size());
        answers.resize(commands.size());
        return answers;
    }

    /// Rewrites the stored game as the tutorial battle's victory leaves it.
    void PassTutorial() {
        fw::SqliteKeyValueStore store(dataDir_ / fw::SqliteKeyValueStore::kFileName);
        ASSERT_TRUE(store.IsOpen());
        std::string game = store.Get("Fletchwold").value_or("");
        const std::string pending = "<IsTutorial>true</IsTutorial>";
        const size_t at = game.find(pending);
        ASSERT_NE(at, std::string::npos);
        game.replace(at, pending.size(), "<IsTutorial>false</IsTutorial>");
        ASSERT_TRUE(store.Set("Fletchwold", game));
    }

    static bool Has(const std::string& answer, const std::string& part) {
        return answer.find(part) != std::string::npos;
    }

    std::filesystem::path dataDir_;
};

}  // namespace fletchwold
