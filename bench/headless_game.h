#pragma once
// The game's scenes started headless on a bare engine, on a saved game stored beforehand.
#include <memory>

#include "core/data_game_document.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/tasks/main_thread_queue_system.h"
#include "engine/tween/tween_system.h"
#include "scenes/game_scenes.h"
#include "tests/core/used_game.h"

namespace fletchwold::bench {

/// A used game of `items` items, past the tutorial, saved into `store` and played from it headless. The
/// store must outlive the game.
class HeadlessGame {
  public:
    enum class Reach {
        /// One frame of the loading scene, the hub up. Nothing posted to the main thread is run, so the
        /// game stays there and nothing of the platform's start-up lands in what is timed.
        LoadingScene,
        /// Posted work run each frame, as the game runs it, and two seconds of frames: into the main menu.
        MainMenu,
    };

    HeadlessGame(fw::KeyValueStore& store, int items, Reach reach) {
        DataGame game = UsedGame(items);
        game.IsTutorial = false;
        store.Set(Preference::DATA, DataGameDocument::Write(game));
        fw::KeyValueStore::SetCurrent(&store);
        Preference::ResetForTests();
        fw::Log::SetEnabled(false);
        fw::Resources::SetRoot(FW_ASSETS_DIR);
        if (reach == Reach::MainMenu) engine.AddSystem(std::make_unique<fw::MainThreadQueueSystem>());
        engine.AddSystem(std::make_unique<fw::TweenSystem>());
        engine.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        RegisterGameScenes();
        engine.scenes().LoadNow("Load");
        engine.StepFrames(reach == Reach::MainMenu ? 120 : 1);
    }
    ~HeadlessGame() {
        Preference::ResetForTests();
        fw::KeyValueStore::SetCurrent(nullptr);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    fw::Engine engine;
};

}  // namespace fletchwold::bench
