#pragma once
// Whole runs of the real game binary through its automation driver, each run a fresh process on the
// test's own data folder, as a player's device would start the game again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string("fw_run_") + test->test_suite_name() + "_" + test->name());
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

    std::filesystem::path dataDir_;
};

}  // namespace fletchwold
