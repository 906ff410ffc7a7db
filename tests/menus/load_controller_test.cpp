/*
 * Runs the real loading controller inside the hub fixture and checks how long it waits, what it
 * prepares and which scene it leads to. RunLoading stops as soon as a switch has been requested,
 * so each test steps on until the switch ends before it looks at the loaded scenes.
 */
#include "menus/load_controller.h"

#include "core/data_manager.h"
#include "hub_fixture.h"

namespace fletchwold {
namespace {

class LoadControllerTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The data manager is reached through a shared instance; emptying the list means the eight
        // products counted later were added by the loading.
        DataManager::Instance().ProductInfo.clear();
    }
    /// Starts a loading controller and returns the game time at which it asked for a switch.
    double RunLoading() {
        fw::GameObject::Create("LoadController")->AddComponent<LoadController>();
        // The controller gets one frame to start before the clock is read, which is why the
        // expected wait of 0.5 s has a tolerance of one frame.
        engine_.StepFrames(1);
        const double started = fw::Time::time();
        EXPECT_TRUE(StepUntil([&] { return Screens().switching(); }, 2.0f));
        return fw::Time::time() - started;
    }
};

TEST_F(LoadControllerTest, AFirstRunPreparesTheGameAndGoesStraightToTheTutorialBattle) {
    const double waited = RunLoading();
    EXPECT_NEAR(waited, 0.5, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(DataManager::Instance().ProductInfo.size(), 8u);
    EXPECT_NE(Preference::Instance().DataGame.DailyRewardLastTime(), 0);
    EXPECT_TRUE(store_.Has(Preference::DATA));
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Play"});
}

TEST_F(LoadControllerTest, AfterTheTutorialTheGameStartsInTheMainMenu) {
    // Must be set before the controller runs, since the flag decides between "Play" and "Main".
    Preference::Instance().DataGame.IsTutorial = false;
    RunLoading();
    ASSERT_TRUE(StepUntil([&] { return !Screens().switching(); }, 2.0f));
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Main"});
}

}  // namespace
}  // namespace fletchwold
