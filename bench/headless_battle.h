#pragma once
// The whole game started headless on a data folder of its own, past the tutorial, in a battle.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "battle/arrow.h"
#include "battle/enemy.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "bench/clocks.h"
#include "bench/samples.h"
#include "core/data_game_document.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "menus/screen_manager.h"

namespace fletchwold::bench {

constexpr float kSturdy = 1.0e9f;

/// Stage `stage` (from 0) of a game started from `saved` (a new game when empty). Before the battle
/// opens, `prepare` may change the loaded game, as playing up to it would have.
class HeadlessBattle {
  public:
    explicit HeadlessBattle(int stage, std::optional<DataGame> saved = std::nullopt,
                            const std::function<void()>& prepare = {})
        : dir_(std::filesystem::temp_directory_path() / "fw_bench_battle") {
        std::filesystem::remove_all(dir_);
        if (saved) {
            std::filesystem::create_directories(dir_);
            fw::SqliteKeyValueStore store(dir_ / fw::SqliteKeyValueStore::kFileName);
            store.Set(Preference::DATA, DataGameDocument::Write(*saved));
        }
        AppConfig config;
        config.dataDir = dir_.string();
        config.headless = true;
        config.seed = 50;
        app_ = std::make_unique<Application>(config);
        if (!app_->StartUp()) return;
        // The game and the match of an earlier battle in this process must not stand in for this one's.
        Preference::ResetForTests();
        DataManager::Instance().MatchData = MatchData();
        Preference::Instance().DataGame.IsTutorial = false;
        DataManager::Instance().MatchData.Stage = stage;
        // The loading screens at the pace of a display, as a player sees them: the texture warm-up's
        // reader does its work behind them, not in the battle.
        if (!StepUntil([this] { return !Switching() && engine().scenes().current() == "Main"; }, 5.0f,
                       kDisplayPace))
            return;
        if (prepare) prepare();
        GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::PLAY);
        StepUntil([] { return !Switching(); }, 5.0f, kDisplayPace);
        match_ = fw::World::Current().FindObjectOfType<PlayController>();
        if (!match_ || match_->GameStatus != GameStatus::PLAY) match_ = nullptr;
    }
    ~HeadlessBattle() {
        match_ = nullptr;
        app_.reset();
        Preference::ResetForTests();
        std::filesystem::remove_all(dir_);
    }

    PlayController* match() const { return match_; }
    fw::Engine& engine() { return app_->engine(); }

    /// The archer and the tower cannot fall: nothing ends the battle early.
    void MakeSturdy() {
        for (InGameObject* actor : {static_cast<InGameObject*>(match_->Player.Get()),
                                    static_cast<InGameObject*>(match_->Tower.Get())}) {
            actor->MaxHearth = actor->CurrentHearth = kSturdy;
        }
    }

    /// One engine frame; with a watcher, it runs just before the frame and is told its CPU seconds.
    void Frame() {
        if (beforeFrame) beforeFrame();
        const double start = ThreadCpuSeconds();
        engine().StepFrames(1);
        if (afterFrame) afterFrame(ThreadCpuSeconds() - start);
    }

    /// Plays until the battle leaves PLAY or `longest` game seconds have passed: `turn` every `every`
    /// game seconds (it may step frames itself), plain frames between. Returns the game seconds played.
    template <class Turn>
    double PlayOut(Turn turn, float every, float longest) {
        const double start = fw::Time::time();
        double next = start;
        while (match_->GameStatus == GameStatus::PLAY && fw::Time::time() - start < longest) {
            if (fw::Time::time() >= next) {
                turn();
                next = fw::Time::time() + every;
            } else {
                Frame();
            }
        }
        return fw::Time::time() - start;
    }

    /// Frames until `done`, at most `seconds` of game time; with `paced`, each frame takes a 60 Hz
    /// display's time.
    template <class Condition>
    bool StepUntil(Condition done, float seconds, bool paced = false) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            const Clock::time_point start = Clock::now();
            Frame();
            if (paced) std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
        return done();
    }

    static constexpr bool kDisplayPace = true;

    std::function<void()> beforeFrame;
    std::function<void(double cpuSeconds)> afterFrame;

  private:
    static bool Switching() {
        const ScreenManager* screens = GameController::ScreenManager.Get();
        return !screens || screens->switching();
    }

    std::filesystem::path dir_;
    std::unique_ptr<Application> app_;
    PlayController* match_ = nullptr;
};

/// The enemy's limbs an arrow can strike.
inline std::vector<fw::BoxCollider2D*> LimbsOf(Enemy& enemy) {
    std::vector<fw::BoxCollider2D*> limbs;
    for (fw::BoxCollider2D* box : enemy.gameObject()->GetComponentsInChildren<fw::BoxCollider2D>()) {
        const std::string& tag = box->gameObject()->tag();
        if (tag == "Head" || tag == "Body" || tag == "Hand" || tag == "Leg") limbs.push_back(box);
    }
    return limbs;
}

inline std::vector<Arrow*> FlyingArrows() {
    std::vector<Arrow*> flying;
    for (Arrow* arrow : fw::World::Current().FindObjectsOfType<Arrow>()) {
        const auto* shaft = arrow->GetComponent<fw::BoxCollider2D>();
        if (arrow->IsFly && shaft && shaft->enabled()) flying.push_back(arrow);
    }
    return flying;
}

}  // namespace fletchwold::bench
