/*
 * Drives sprite and camera tweens through a headless engine and reads the components back after a
 * set number of frames. A step is 1/60 s, so 15 frames are half of a 0.5 s tween.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/camera_tweens.h"
#include "engine/tween/sprite_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace fw {
namespace {

using RenderTweensTest = TweenFixture;

TEST_F(RenderTweensTest, FadeMovesOnlyTheAlphaAndColourMovesEverything) {
    GameObject* object = GameObject::Create("sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    DOFade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    engine.StepFrames(15);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    EXPECT_EQ(sprite->color().r, 1.0f);

    // The fade is only half done and would go on writing alpha against the colour tween. Killing
    // it leaves alpha at 0.5.
    Tweens::Kill(object);
    DOColor(sprite, Color::White(), 0.5f).SetEase(Ease::Linear);
    engine.StepFrames(15);
    EXPECT_NEAR(sprite->color().g, 0.5f, 1e-4f);
    // The colour tween starts from the current alpha, so halfway is (0.5 + 1) / 2 = 0.75.
    EXPECT_NEAR(sprite->color().a, 0.75f, 1e-4f);
}

TEST_F(RenderTweensTest, ATweenOfARemovedComponentStops) {
    GameObject* object = GameObject::Create("sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    TweenHandle fade = DOFade(sprite, 0.0f, 0.5f).OnComplete(Noting("never"));
    engine.StepFrames(3);
    // Only the component goes; its game object lives on, and the tween must still stop.
    Destroy(sprite);
    EXPECT_FALSE(fade.IsActive());
    engine.StepFrames(40);
    EXPECT_TRUE(log.empty());
}

TEST_F(RenderTweensTest, TheCameraZooms) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    DOOrthoSize(camera, 3.0f, 1.0f).OnComplete(Noting("zoomed"));
    engine.StepFrames(60);
    EXPECT_EQ(camera->orthographicSize(), 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zoomed@60"}));
}

}  // namespace
}  // namespace fw
