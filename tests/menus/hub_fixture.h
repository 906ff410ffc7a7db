#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/preference.h"
#include "core/stage_controller.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/dialog_banner.h"
#include "menus/dialog_load.h"
#include "menus/dialog_manager.h"
#include "menus/popup.h"
#include "menus/screen_manager.h"
#include "menus/tdialog.h"
#include "menus/toast.h"

namespace fletchwold {

/// A popup that records when its hooks run.
class RecordingPopup : public Popup {
  public:
    void OnLoadComplete() override { loadCompleteAt.push_back(fw::Time::time()); }
    void OnShowComplete() override { showCompleteAt.push_back(fw::Time::time()); }
    std::vector<double> loadCompleteAt;
    std::vector<double> showCompleteAt;
};

/// A framed dialog that records the panel's scale when its frame starts sliding.
class RecordingFramedDialog : public TDialog {
  public:
    float panelScaleAtEffect = -1.0f;

  protected:
    void ShowEffect() override {
        panelScaleAtEffect = Group->localScale().x;
        TDialog::ShowEffect();
    }
};

/// What the scene controllers of the test scenes were told, in order, with the game time.
struct StageLog {
    struct Entry {
        std::string what;
        double time;
        bool overlayFading;  // the loading overlay was open with a fade of its dimmer under way
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
    static void Add(const std::string& what);
};

class RecordingStage : public StageController {
  public:
    explicit RecordingStage(std::string scene) : scene_(std::move(scene)) {}
    void OnStageOpen() override { StageLog::Add("open " + scene_); }
    void OnStageClose() override { StageLog::Add("close " + scene_); }

  private:
    std::string scene_;
};

/// A headless engine with tweens, an in-memory saved game and the hub's dialog registry and scene
/// manager, with test templates for the loading overlay, the toast, a plain and a framed dialog, and
/// test "Main" and "Play" scenes.
class HubFixture : public ::testing::Test, public DialogBanner {
  public:
    /// The alpha the test dialogs' dimmers are designed with.
    static constexpr float kBlurAlpha = 0.8f;

  protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps frames until `done` holds or `seconds` of frames have passed; false on timeout.
    template <class Fn>
    bool StepUntil(Fn&& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_.StepFrames(1);
        }
        return done();
    }

    DialogManager& Dialogs() { return *GameController::DialogManager; }
    ScreenManager& Screens() { return *GameController::ScreenManager; }
    RecordingPopup* TestPopup() {
        return dynamic_cast<RecordingPopup*>(Dialogs().CreateDialog("Prefabs/TestPopup"));
    }
    RecordingFramedDialog* TestFramed() {
        return dynamic_cast<RecordingFramedDialog*>(Dialogs().CreateDialog("Prefabs/TestFramed"));
    }
    static float BlurAlpha(const Popup& popup) { return popup.BackgroundBlur->color().a; }
    static bool Active(const Popup* popup) { return popup && popup->gameObject()->activeSelf(); }
    std::vector<std::string> LoadedScenes() const;
    void HideBanner() override { ++bannerHides_; }

    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engineOwner_ = std::make_unique<fw::Engine>();
    fw::Engine& engine_ = *engineOwner_;
    int bannerHides_ = 0;
};

}  // namespace fletchwold
