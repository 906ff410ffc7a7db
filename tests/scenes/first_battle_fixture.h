#pragma once
// The tutorial battle of a first start, reached through the real "Load" scene in a headless engine
// stepped frame by frame, for tests of the Play scene and of the dialogs over it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/play_controller.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/physics/physics_system.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"
#include "scenes/game_scenes.h"

namespace fletchwold {

class FirstBattleTest : public ::testing::Test {
  protected:
    /// Starts a new game and steps until its tutorial battle has run `settleFrames` frames.
    void EnterFirstBattle(int settleFrames) {
        fw::KeyValueStore::SetCurrent(&store_);
        Preference::ResetForTests();
        DataManager::Instance().MatchData = MatchData();
        fw::Random::Seed(11);
        fw::Screen::SetSize(1280, 720);
        fw::Resources::SetRoot(FW_ASSETS_DIR);
        fw::InputSystem* input = engine_.AddSystem(std::make_unique<fw::InputSystem>());
        engine_.AddSystem(std::make_unique<fw::EventSystem>(*input));
        engine_.AddSystem(std::make_unique<fw::PhysicsSystem>());
        engine_.AddSystem(std::make_unique<fw::TweenSystem>());
        engine_.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        RegisterGameScenes();
        ASSERT_TRUE(engine_.scenes().LoadNow("Load"));
        for (int frame = 0; frame < 240 && engine_.scenes().current() != "Play"; ++frame)
            engine_.StepFrames(1);
        ASSERT_EQ(engine_.scenes().current(), "Play");
        engine_.StepFrames(settleFrames);
        match = fw::World::Current().FindObjectOfType<PlayController>();
        ASSERT_NE(match, nullptr);
    }
    void TearDown() override {
        engineOwner_.reset();
        fw::Log::SetEnabled(true);
        Preference::ResetForTests();
        fw::KeyValueStore::SetCurrent(nullptr);
    }

    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engineOwner_ = std::make_unique<fw::Engine>();
    fw::Engine& engine_ = *engineOwner_;
    PlayController* match = nullptr;
};

}  // namespace fletchwold
