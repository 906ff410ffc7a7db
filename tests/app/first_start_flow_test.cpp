// Whole starts of the real game binary through its automation driver, each run a fresh process on the
// same data folder, as a player's device would start the game again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/sqlite_key_value_store.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

/// The game binary of this build: app/fletchwold beside the tests folder of the test binary.
fs::path GameBinary() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "fletchwold";
}

class FirstStartFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game binary is not built: " << GameBinary();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = fs::path(::testing::TempDir()) / (std::string("fw_flow_") + test->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    /// Starts the game headless on the data folder, sends `commands` and returns the answer lines.
    std::vector<std::string> Run(const std::vector<std::string>& commands) {
        const fs::path input = dataDir_ / "commands.txt";
        const fs::path output = dataDir_ / "answers.txt";
        {
            std::ofstream out(input);
            for (const std::string& command : commands) out << command << '\n';
        }
        const std::string line = GameBinary().string() + " --headless --drive --seed 7 --data-dir " +
                                 dataDir_.string() + " < " + input.string() + " > " + output.string() +
                                 " 2> " + (dataDir_ / "log.txt").string();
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

    fs::path dataDir_;
};

TEST_F(FirstStartFlowTest, AFirstStartStoresTheNewGameAndGoesToTheTutorialBattle) {
    const auto answers = Run(
        {"step 0", "stored Fletchwold", "scene", "step 1", "scene", "pause", "stored Fletchwold", "quit"});
    EXPECT_TRUE(Has(answers[1], "<IsTutorial>true</IsTutorial>")) << answers[1];
    EXPECT_TRUE(Has(answers[2], "\"scene\":\"Load\"")) << answers[2];
    EXPECT_TRUE(Has(answers[4], "\"scene\":\"Play\"")) << answers[4];
    EXPECT_TRUE(Has(answers[4], "\"timeScale\":1")) << answers[4];
    EXPECT_TRUE(Has(answers[6], "\"ok\":true")) << answers[6];
    EXPECT_NE(answers[6], answers[1]);  // the daily check and the rest reach storage on pause
}

TEST_F(FirstStartFlowTest, TheGameStaysInTheLoadSceneForHalfASecond) {
    const auto answers = Run({"step 0.45", "scene", "step 1", "scene"});
    EXPECT_TRUE(Has(answers[1], "\"scene\":\"Load\"")) << answers[1];
    EXPECT_TRUE(Has(answers[3], "\"scene\":\"Play\"")) << answers[3];
}

TEST_F(FirstStartFlowTest, LaterStartsGoToTheMainMenuOnceTheTutorialIsWon) {
    Run({"step 1", "quit"});
    const auto again = Run({"step 1.2", "scene", "quit"});
    EXPECT_TRUE(Has(again[1], "\"scene\":\"Play\"")) << again[1];  // the tutorial is still pending

    PassTutorial();
    const auto answers = Run({"step 1.2", "scene", "stored Fletchwold"});
    EXPECT_TRUE(Has(answers[1], "\"scene\":\"Main\"")) << answers[1];
    EXPECT_TRUE(Has(answers[2], "<IsTutorial>false</IsTutorial>")) << answers[2];
}

}  // namespace
}  // namespace fletchwold
