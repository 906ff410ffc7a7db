/*
 * Builds a small battle for gtest cases out of real controllers and hand-made objects. SetUp
 * clears the global state, puts an in-memory store in place, registers the two enemy templates,
 * then creates the camera, match controller, spawner and shield and links them to each other. The
 * fixture is itself the MatchDialogs that the match calls, so a dialog it opens ends up as a name
 * in a list the tests compare. Tests move time forward by stepping the engine.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/level_controller.h"
#include "battle/match_dialogs.h"
#include "battle/play_controller.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/installed.h"
#include "engine/object/templates.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "tests/support/game_globals.h"

namespace fletchwold {

/// A headless battle without actors: a new game in memory, the match controller with its spawner,
/// the camera and the shield, enemies from two bare templates, and the dialogs the match opens noted by
/// name. Tests add the pieces they need.
class MatchFixture : public ::testing::Test, public MatchDialogs {
  protected:
    static constexpr const char* kStandTemplate = "Test/StandEnemy";
    static constexpr const char* kWalkTemplate = "Test/WalkEnemy";

    void SetUp() override {
        // Must stay first: the store, templates and dialogs put in place below would otherwise be
        // exposed to the reset.
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        // A fixed seed makes random choices repeat from one run to the next.
        fw::Random::Seed(7);
        RegisterEnemyTemplate(kStandTemplate);
        RegisterEnemyTemplate(kWalkTemplate);

        fw::GameObject* cameraObject = fw::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<fw::Camera>();

        fw::GameObject* matchObject = fw::GameObject::Create("PlayController");
        match = matchObject->AddComponent<PlayController>();
        level = fw::GameObject::Create("LevelController")->AddComponent<LevelController>();
        level->PlayController = match;
        level->StandEnemy = kStandTemplate;
        level->WalkEnemy = kWalkTemplate;
        shield = fw::GameObject::Create("Shield");
        shield->SetActive(false);
        match->LevelController = level;
        match->MainCamera = camera;
        match->Shield = shield;
        fw::Installed<MatchDialogs>::Install(this);
    }

    void TearDown() override { GameGlobals::Reset(); }

    static void RegisterEnemyTemplate(const std::string& path) {
        fw::Templates::Register(path, [](fw::Transform* parent) {
            fw::GameObject* root = fw::GameObject::Create("Enemy", parent);
            Enemy* enemy = root->AddComponent<Enemy>();
            enemy->InGameType = InGameType::ENEMY;
            enemy->CharacterInfo = {10.0f, 1.0f, 0.0f, 0.0f};
            return root;
        });
    }

    /// An enemy listed with the match, with `health` left.
    Enemy* AddEnemy(float health = 10.0f) {
        Enemy* enemy = fw::InstantiateAs<Enemy>(kStandTemplate);
        // Set before the match lists the enemy, so the match never holds it with another health.
        enemy->CurrentHearth = health;
        match->AddEnemy(enemy);
        return enemy;
    }

    /// Kills every listed enemy the way an enemy's death does: unlisted, then its object goes.
    int KillAll(const std::vector<Enemy*>& enemies) {
        // Walks the caller's vector and not the match's own list, which shrinks with each
        // KillEnemy.
        for (Enemy* enemy : enemies) {
            match->KillEnemy(enemy);
            fw::Destroy(enemy->gameObject());
        }
        return static_cast<int>(enemies.size());
    }

    void ShowGameOver() override { opened.push_back("GameOver"); }
    void ShowSecondChance() override { opened.push_back("SecondChance"); }
    void ShowSpin() override { opened.push_back("Spin"); }
    void ShowPause() override { opened.push_back("Pause"); }

    static MatchData& Match() { return DataManager::Instance().MatchData; }
    static DataGame& Game() { return Preference::Instance().DataGame; }
    // Counts 60 frames to the second and rounds to the nearest frame: 0.4 s gives 24 frames.
    // Without the added 0.5, a product that lands just under a whole number would lose a frame.
    void Step(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    fw::MemoryKeyValueStore store_;
    fw::Engine engine;
    // Member initialisers run in declaration order, so engine has to stay above both systems. The
    // engine takes over the unique_ptr, and the pointers kept here only borrow.
    fw::PhysicsSystem* physics = engine.AddSystem(std::make_unique<fw::PhysicsSystem>());
    fw::TweenSystem* tweens = engine.AddSystem(std::make_unique<fw::TweenSystem>());
    fw::Camera* camera = nullptr;
    PlayController* match = nullptr;
    LevelController* level = nullptr;
    fw::GameObject* shield = nullptr;
    // Names in the order of the calls. A test that fights several battles in a loop has to clear
    // it itself.
    std::vector<std::string> opened;
};

}  // namespace fletchwold
