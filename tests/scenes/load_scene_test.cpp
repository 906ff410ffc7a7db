/*
 * Checks what the start scene leaves behind: a hub whose managers outlive the switch to the
 * battle, dialogs with their parts linked, and a tunables file that matches the keys the splash
 * reads. Setup puts an empty store in memory, registers the scenes, loads the first one and runs a
 * single frame, so a test begins with the hub published and the battle not yet loaded. The tests
 * reach the services through GameController's static members. That state is global, which is why
 * it is reset both before and after a test.
 */
#include "scenes/load_scene.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_controller.h"
#include "core/preference.h"
#include "core/toast_sink.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_load.h"
#include "menus/dialog_manager.h"
#include "menus/screen_manager.h"
#include "menus/toast.h"
#include "scenes/game_scenes.h"
#include "scenes/tunables.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

/// The game's own scenes and templates, loaded from "Load" in a headless engine.
class LoadSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        // Has to be in place before the scene loads, so that the game starts without saved data
        // and writes nothing to disk.
        fw::KeyValueStore::SetCurrent(&store_);
        engine_.AddSystem(std::make_unique<fw::TweenSystem>());
        engine_.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        RegisterGameScenes();
        ASSERT_TRUE(engine_.scenes().LoadNow("Load"));
        engine_.StepFrames(1);
    }
    void TearDown() override {
        // Destroys the engine while the store still exists. engine_ refers to nothing from here
        // on.
        engineOwner_.reset();
        GameGlobals::Reset();
    }

    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engineOwner_ = std::make_unique<fw::Engine>();
    // Bound to the object engineOwner_ holds, so it must stay declared after it: members are
    // initialized in the order of their declaration.
    fw::Engine& engine_ = *engineOwner_;
};

TEST_F(LoadSceneTest, TheHubPublishesItsServicesAndSurvivesTheSwitchToTheBattle) {
    GameController* hub = GameController::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name(), "GameController");
    EXPECT_TRUE(hub->gameObject()->scene()->persistent());
    ASSERT_TRUE(GameController::DialogManager);
    ASSERT_TRUE(GameController::ScreenManager);
    EXPECT_EQ(GameController::DialogManager->gameObject()->name(), "DialogManager");
    EXPECT_NE(GameController::DialogManager->GetComponent<fw::Canvas>(), nullptr);
    EXPECT_EQ(GameController::DialogManager->gameObject()->parentObject(), hub->gameObject());
    EXPECT_EQ(GameController::ScreenManager->gameObject()->parentObject(), hub->gameObject());

    // 70 frames are a little over a second, enough for the splash to finish and the battle to
    // load.
    engine_.StepFrames(70);
    EXPECT_EQ(engine_.scenes().current(), "Play");
    ASSERT_TRUE(GameController::ScreenManager->CurrentStage);
    EXPECT_EQ(GameController::ScreenManager->CurrentStage->gameObject()->name(), "PlayController");
    EXPECT_TRUE(hub->IsAlive());
    EXPECT_EQ(GameController::Instance(), hub);
}

TEST_F(LoadSceneTest, TheOverlayAndToastTemplatesLinkTheirPartsAndArt) {
    DialogLoad* overlay = GameController::DialogManager->DialogLoad();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject()->name(), "DialogLoad");
    ASSERT_TRUE(overlay->BackgroundBlur);
    ASSERT_TRUE(overlay->Group);
    EXPECT_NE(overlay->BackgroundBlur->sprite(), nullptr);
    EXPECT_TRUE(overlay->BackgroundBlur->raycastTarget());  // nothing is tapped through a switch

    Toast* toast = GameController::DialogManager->Toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->name(), "Toast");
    ASSERT_TRUE(toast->CanvasGroup);
    ASSERT_TRUE(toast->Text);
    // A toast lies over the screen while the game goes on, so taps must pass through it.
    EXPECT_FALSE(toast->CanvasGroup->blocksRaycasts());
    EXPECT_FALSE(toast->BackgroundBlur->raycastTarget());
}

// A key nobody reads is a number someone edits in vain; a key read but absent builds with a zero.
TEST_F(LoadSceneTest, TheSplashReadsEveryKeyOfItsTunablesFileAndEveryKeyItReadsIsThere) {
    // The keys were marked as read while SetUp built the splash; without that load they would all
    // count as unread.
    const Tunables& splash = Tunables::Of(kSplashTunables);
    EXPECT_EQ(splash.problem(), "");
    EXPECT_EQ(splash.UnreadKeys(), std::vector<std::string>());
    EXPECT_EQ(splash.MissingKeys(), std::vector<std::string>());
}

TEST_F(LoadSceneTest, TheRulesToastsShowOnTheGamesToast) {
    ToastSink::Show("Not enought gold");
    // No frame is stepped after Show: the toast must be up and carry its text at once.
    Toast* toast = GameController::DialogManager->Toast();
    EXPECT_TRUE(toast->gameObject()->activeInHierarchy());
    EXPECT_EQ(toast->Text->text(), "Not enought gold");
}

}  // namespace
}  // namespace fletchwold
