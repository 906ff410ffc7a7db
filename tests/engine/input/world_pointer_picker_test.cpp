/*
 * Checks that a screen pixel is turned into a world point through the main camera and yields the
 * object whose collider lies there, or null.
 */
#include "engine/input/world_pointer_picker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"

namespace fw {
namespace {

TEST(WorldPointerPicker, FindsTheColliderUnderThePixelThroughTheMainCamera) {
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    Screen::SetSize(1280, 720);
    EXPECT_EQ(WorldPointerPicker::Pick({640, 360}), nullptr) << "no camera, nothing to pick";

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();  // size 5: 72 pixels a unit on a 720-pixel-high screen
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({2, 1, 0});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    // A frame runs before the picks, with the camera and the box both in place.
    engine.StepFrames(1);

    // The box stands 2 units right of the centre and 1 above it. At 72 pixels a unit that is pixel
    // (784, 288): y shrinks because pixels count downwards.
    EXPECT_EQ(WorldPointerPicker::Pick({640 + 2 * 72, 360 - 72}), box);
    EXPECT_EQ(WorldPointerPicker::Pick({640, 360}), nullptr);
}

}  // namespace
}  // namespace fw
