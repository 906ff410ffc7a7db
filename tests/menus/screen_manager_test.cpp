/*
 * Drives scene switches through ScreenManager and checks their order and timing: the overlay
 * covers the screen, the old controller closes, the scene is replaced, and the new controller
 * opens while the overlay fades. The recording stages write to StageLog, which the tests compare
 * with the expected sequence. Tests that need a stage to close call OpenMain first, since the
 * scene loaded by the fixture is not known to the manager as its current stage.
 */
#include "menus/screen_manager.h"

#include "battle/play_controller.h"
#include "hub_fixture.h"

namespace fletchwold {
namespace {

using GAME_SCENE = ScreenManager::GAME_SCENE;

class ScreenManagerTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine_.StepFrames(1);
    }
    /// Switches to the main menu and lets it open, so that it is the current stage.
    void OpenMain() {
        Screens().OpenStage(GAME_SCENE::MAIN);
        ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
        // Drops the entries of this preparatory switch, so the log of a test starts with its own
        // first event.
        StageLog::Entries().clear();
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        for (const auto& entry : StageLog::Entries()) out.push_back(entry.what);
        return out;
    }
};

TEST_F(ScreenManagerTest, CoversTheSwitchAndOpensTheNewSceneAfterTheOverlayBeginsToFade) {
    OpenMain();
    const double start = fw::Time::time();
    Screens().OpenStage(GAME_SCENE::PLAY);
    DialogLoad* overlay = Dialogs().DialogLoad();
    EXPECT_TRUE(Active(overlay));
    EXPECT_TRUE(Screens().switching());

    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_EQ(Log(), (std::vector<std::string>{"close Main", "open Play"}));
    const auto& entries = StageLog::Entries();
    // The old controller closes 0.2 s after the request, give or take a frame, and the new one
    // opens no earlier than 0.5 s after it.
    EXPECT_NEAR(entries[0].time - start, 0.2, 1.0 / 60.0 + 1e-6);
    EXPECT_GE(entries[1].time - start, 0.5);
    EXPECT_TRUE(entries[1].overlayFading);
    EXPECT_TRUE(Active(overlay));  // still fading

    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Play"});
    EXPECT_EQ(Screens().GameScene, GAME_SCENE::PLAY);
    ASSERT_TRUE(Screens().CurrentStage);
    EXPECT_EQ(Screens().CurrentStage->gameObject()->name(), "PlayController");
    // Thirteen frames are about 0.22 s, enough for the fade that was under way when the switch
    // ended to finish and close the overlay.
    engine_.StepFrames(13);
    EXPECT_FALSE(Active(overlay));
}

TEST_F(ScreenManagerTest, TheCallbackRunsJustBeforeTheNewControllerOpens) {
    OpenMain();
    Screens().OpenStage(GAME_SCENE::MAIN, [] { StageLog::Add("callback"); });
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_EQ(Log(), (std::vector<std::string>{"close Main", "callback", "open Main"}));
    // Equal times mean that both ran in the same frame; the log order above shows which came
    // first.
    EXPECT_EQ(StageLog::Entries()[1].time, StageLog::Entries()[2].time);
}

TEST_F(ScreenManagerTest, ASecondSwitchWithinTwoTenthsReplacesTheFirst) {
    OpenMain();
    int abandoned = 0;
    Screens().OpenStage(GAME_SCENE::PLAY, [&] { ++abandoned; });
    // Six frames are 0.1 s, so the first request is still within its 0.2 s wait and the old
    // controller has not closed yet. That is why "close Main" appears just once although two
    // switches were requested.
    engine_.StepFrames(6);
    Screens().OpenStage(GAME_SCENE::MAIN, [] { StageLog::Add("callback"); });
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));

    EXPECT_EQ(Log(), (std::vector<std::string>{"close Main", "callback", "open Main"}));
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(Screens().GameScene, GAME_SCENE::MAIN);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Main"});
}

TEST_F(ScreenManagerTest, EveryNewSceneRunsAtTimeScaleOne) {
    OpenMain();
    fw::Time::SetTimeScale(0.0f);
    Screens().OpenStage(GAME_SCENE::PLAY);
    // The scale is back to 1 as soon as OpenStage returns, before any frame has run, and the check
    // after the switch shows that it stays there.
    EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
}

TEST_F(ScreenManagerTest, TheFirstSwitchHasNoControllerToClose) {
    // OpenMain is left out on purpose: "Main" is loaded and has a controller, but the manager
    // never opened it, so no "close Main" may be logged.
    Screens().OpenStage(GAME_SCENE::PLAY);
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_EQ(Log(), std::vector<std::string>{"open Play"});
}

TEST_F(ScreenManagerTest, TheHubAndItsDialogsSurviveEverySwitch) {
    // Created before the switches, so that it has to live through both of them.
    Toast* toast = Dialogs().Toast();
    OpenMain();
    Screens().OpenStage(GAME_SCENE::PLAY);
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_TRUE(toast->IsAlive());
    EXPECT_EQ(GameController::Instance()->gameObject()->name(), "GameController");
}

TEST_F(ScreenManagerTest, EveryControllerReachesTheRecordedBattleControllerUntilItIsDestroyed) {
    EXPECT_EQ(Dialogs().PlayController(), nullptr) << "no battle recorded yet";
    fw::GameObject* battle = fw::GameObject::Create("PlayController");
    auto* match = battle->AddComponent<PlayController>();
    Screens().PlayController = match;
    EXPECT_EQ(Dialogs().PlayController(), match);
    fw::Destroy(battle);
    // Checked before any frame has run: the reference reads as null right after Destroy, and still
    // does once a frame has passed.
    EXPECT_EQ(Dialogs().PlayController(), nullptr) << "the record outlives its controller and reads empty";
    engine_.StepFrames(1);
    EXPECT_EQ(Dialogs().PlayController(), nullptr);
}

}  // namespace
}  // namespace fletchwold
