// The battle's effect templates as the play scene registers them: every path the battle names has a
// template with its pictures, bursts end by themselves, markers wait for their timer, pictures face the
// camera however the burst is turned, and the scene's effect factory points at them.
#include "scenes/effect_templates.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "battle/ingame_effect.h"
#include "battle/play_controller.h"
#include "battle/sprite_sheet_eff.h"
#include "battle/text_effect.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text_mesh.h"
#include "scenes/battle_effect_paths.h"
#include "scenes/game_scenes.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

using Paths = BattleEffectPaths;

class EffectTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        engine_.AddSystem(std::make_unique<fw::TweenSystem>());
        engine_.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        EffectTemplates::Register();
    }
    void TearDown() override { GameGlobals::Reset(); }

    fw::MemoryKeyValueStore store_;
    fw::Engine engine_;
};

TEST_F(EffectTemplatesTest, BurstsPlayTheirWholeFlipBookAndThenRemoveThemselves) {
    struct Case {
        const char* path;
        int frames;
    } cases[] = {{Paths::HIT, 4},   {Paths::HEAD_SHOT, 5},    {Paths::EXPLOSION, 6},  {Paths::SLASH, 4},
                 {Paths::BLAST, 6}, {Paths::REGEN_PLAYER, 5}, {Paths::REGEN_TOWER, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fw::Ref<fw::GameObject> burst(fw::Instantiate(c.path));
        ASSERT_TRUE(burst);
        auto* sheet = burst->GetComponentInChildren<SpriteSheetEff>();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->Sprites.size(), static_cast<size_t>(c.frames));
        for (const fw::SpritePtr& frame : sheet->Sprites) EXPECT_NE(frame, nullptr);
        auto* picture = burst->GetComponentInChildren<fw::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        // Over the actors, except the fireworks, which light the sky behind them.
        EXPECT_EQ(picture->sortingLayerName(), std::string(c.path) == Paths::BLAST ? "Default" : "Effect");
        // Seen to its last frame, never wrapped back to the first. The sheet goes with the burst, so its
        // last frame's name is read before the burst plays out.
        const std::string lastFrame = sheet->Sprites.back()->name;
        std::string last;
        int frames = 0;
        while (burst && frames < 180) {
            last = picture->sprite()->name;
            engine_.StepFrames(1);
            ++frames;
        }
        EXPECT_FALSE(burst);
        EXPECT_EQ(last, lastFrame);
    }
}

TEST_F(EffectTemplatesTest, MarkersLoopUntilSomethingRemovesThem) {
    for (const char* path : {Paths::STUN, Paths::POISON}) {
        fw::Ref<fw::GameObject> marker(fw::Instantiate(path));
        ASSERT_TRUE(marker) << path;
        EXPECT_NE(marker->GetComponentInChildren<SpriteSheetEff>(), nullptr) << path;
        engine_.StepFrames(600);
        EXPECT_TRUE(marker) << path;
        fw::Destroy(marker.Get());
    }
}

TEST_F(EffectTemplatesTest, APictureFacesTheCameraHoweverItsBurstIsTurned) {
    // A head-shot burst is placed turned about x, a bullet's strike about y.
    const glm::quat turns[] = {glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)),
                               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))};
    for (const glm::quat& turn : turns) {
        fw::GameObject* burst = fw::Instantiate(Paths::HEAD_SHOT, {1.0f, 2.0f, 0.0f}, turn);
        engine_.StepFrames(1);
        auto* picture = burst->GetComponentInChildren<fw::SpriteRenderer>();
        const glm::quat upright = picture->transform()->rotation();
        EXPECT_NEAR(std::abs(upright.w), 1.0f, 1e-4f);
        EXPECT_GT(picture->bounds().size.x, 0.5f);
        EXPECT_GT(picture->bounds().size.y, 0.5f);
        fw::Destroy(burst);
    }
}

TEST_F(EffectTemplatesTest, TheFactoryOfThePlaySceneUsesEveryTemplateItNeeds) {
    IngameEffect* effects = EffectTemplates::BuildIngameEffect();
    for (const std::string* path :
         {&effects->TextEffect, &effects->GOBlast, &effects->StunPrefab, &effects->PoisonPrefab,
          &effects->TextBlood, &effects->RegenPlayer, &effects->RegenTower}) {
        EXPECT_TRUE(fw::Templates::Exists(*path)) << *path;
    }
    fw::GameObject* word = fw::Instantiate(effects->TextEffect);
    ASSERT_NE(word->GetComponent<TextEffect>(), nullptr);
    EXPECT_TRUE(word->GetComponent<TextEffect>()->TextMesh);
    EXPECT_NE(fw::Instantiate(effects->TextBlood)->GetComponentInChildren<fw::TextMesh>(), nullptr);
}

TEST_F(EffectTemplatesTest, ThePlaySceneLinksItsEffectFactory) {
    RegisterGameScenes();
    ASSERT_TRUE(engine_.scenes().LoadNow("Play"));
    engine_.StepFrames(1);
    auto* match = fw::World::Current().FindObjectOfType<PlayController>();
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->IngameEffect);
    EXPECT_EQ(match->IngameEffect->GOBlast, Paths::BLAST);
    for (const char* path : {Paths::EXPLOSION, Paths::HIT, Paths::HEAD_SHOT, Paths::SLASH}) {
        EXPECT_TRUE(fw::Templates::Exists(path)) << path;
    }
}

}  // namespace
}  // namespace fletchwold
