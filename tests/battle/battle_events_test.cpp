// The analytics events of a battle, sent through the hub's analytics component to a log of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "platform/analytics/local_analytics.h"
#include "services/analytics_controller.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

// Swaps the process-wide analytics sink for a log owned by the fixture, so a test can read back
// the exact event names in the order they were sent.
class BattleEventsTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The log is made current before the component exists; otherwise the login sent by its
        // start would not land here.
        AnalyticsSdk::SetCurrent(&log_);
        GameController::AnalyticsController =
            fw::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
        engine.StepFrames(1);  // its start logs in
    }
    void TearDown() override {
        // Both statics are cleared while the log is still alive, because it is a member and dies
        // with the fixture.
        GameController::AnalyticsController = nullptr;
        AnalyticsSdk::SetCurrent(nullptr);
        std::filesystem::remove(file_);
        MatchFixture::TearDown();
    }

    /// The events after the start's login, one battle of `stage` (an index) begun.
    std::vector<std::string> Events() const {
        std::vector<std::string> events = log_.events();
        if (!events.empty() && events.front() == "login") events.erase(events.begin());
        return events;
    }
    void StartBattle(int stage, bool tutorial) {
        Game().IsTutorial = tutorial;
        Match().Stage = stage;
        match->StartGame();
        level->ResetGame();
        // Set after the reset, so that killing a single enemy is enough for the victory.
        level->LastWave = true;
    }

    std::filesystem::path file_ = std::filesystem::path(::testing::TempDir()) /
                                  ("fw_battle_events_" + std::to_string(::getpid()) + ".jsonl");
    LocalAnalytics log_{file_};
};

TEST_F(BattleEventsTest, VictoriesLogTheTutorialAndEveryFifthStage) {
    const struct {
        int stage;
        bool tutorial;
        std::vector<std::string> events;
    } cases[] = {
        {4, false, {"start_game_level_5", "win_game_level_5"}},
        {5, false, {}},
        {9, false, {"start_game_level_10", "win_game_level_10"}},
        {0, true, {"start_tutorial", "pass_tutorial"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stage index " + std::to_string(c.stage));
        // The log keeps growing across the cases, so only the events after this count are
        // compared. The second case starts with two events logged and must still find two.
        const size_t before = Events().size();
        StartBattle(c.stage, c.tutorial);
        match->KillEnemy(AddEnemy());
        const std::vector<std::string> all = Events();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.events);
        Step(3.5f);
    }
}

TEST_F(BattleEventsTest, ADefeatThatOffersTheSecondChanceLogsNothingUntilTheFinalDefeat) {
    StartBattle(14, false);
    // With 5 of 9 enemies destroyed, the first defeat opens the second chance instead of ending
    // the battle.
    Match().TotalEnemy = 9;
    Match().EnemyDestroy = 5;
    match->OnGameOver();
    Step(1.0f);
    ASSERT_EQ(opened, std::vector<std::string>{"SecondChance"});
    EXPECT_EQ(Events(), std::vector<std::string>{"start_game_level_15"});

    match->Resume();
    // The second defeat is final. Its event is still absent after 1.9 s and present at 2.1 s.
    match->OnGameOver();
    Step(1.9f);
    EXPECT_EQ(Events(), std::vector<std::string>{"start_game_level_15"}) << "logged when the defeat ends";
    Step(0.2f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"start_game_level_15", "lose_game_level_15"}));
}

}  // namespace
}  // namespace fletchwold
