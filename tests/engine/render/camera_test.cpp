/*
 * Checks how Camera converts between world units and screen pixels, and which camera counts as the
 * main one. The orthographic size is half the height of the view, so pixels per unit follow from
 * it and the screen size, and the expected points are worked out from that. The screen size is
 * state shared beyond a single camera, and tests change it, so the fixture sets it before and
 * after each test.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace fw {
namespace {

// Compares each axis by itself, so a failure names the one that is off. The default tolerance
// allows for float rounding at pixel values near 1280.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::SetSize(1280, 720); }
    void TearDown() override { Screen::SetSize(1280, 720); }

    Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }

    Engine engine;
};

// Size 5 on a 720 pixel high screen gives 720 / 10 = 72 pixels a unit, and a width of 1280 / 72 =
// 17.78, or 8.889 each side. World y points up and screen y down, so (1, 1) lands at 640 + 72 and
// 360 - 72. The z that comes back is the distance from the camera, 0 - (-10) = 10.
TEST_F(CameraTest, BattlefieldCameraShowsAboutEightPointNineUnitsEachSide) {
    Camera* camera = MakeCamera("Main Camera", "MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(5);

    const glm::vec2 view = camera->viewSize();
    EXPECT_NEAR(view.y, 10.0f, 1e-4f);
    EXPECT_NEAR(view.x / 2, 8.889f, 1e-3f);
    // Screen origin is the top-left corner, y down.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {640, 360, 10});
    ExpectNear(camera->WorldToScreenPoint({-view.x / 2, 5, 0}), {0, 0, 10});
    ExpectNear(camera->WorldToScreenPoint({view.x / 2, -5, 0}), {1280, 720, 10});
    ExpectNear(camera->WorldToScreenPoint({1, 1, 0}), {640 + 72, 360 - 72, 10});
}

// The screen point's z carries the depth, and ScreenToWorldPoint needs it to find the world z
// again. The point at x = -15 is outside the view from each placement, so results must not be
// clamped to the screen.
TEST_F(CameraTest, ScreenAndWorldPointsRoundTripWhereverTheCameraIs) {
    Camera* camera = MakeCamera("Main Camera", "MainCamera");
    camera->SetOrthographicSize(5);
    const glm::vec3 placements[] = {{0, 0, -10}, {4.5f, -1, -10}, {-3, 2.25f, -5}};
    const glm::vec3 worldPoints[] = {{0, 0, 0}, {-8.5f, 4.9f, 0}, {6, -3.5f, 0}, {-15, 0, 0}};
    for (const glm::vec3& placement : placements) {
        camera->transform()->SetPosition(placement);
        for (const glm::vec3& world : worldPoints) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
        }
        // The camera's own position is always at the centre of the screen.
        ExpectNear(camera->WorldToScreenPoint({placement.x, placement.y, 0}), {640, 360, -placement.z});
    }
}

// Size 3 shows 6 units, so 720 / 6 = 120 pixels each. On the tall screen it is 1280 / 6 = 213.3,
// which leaves 720 / 213.3 = 3.375 units of width: the height is held and the width follows.
TEST_F(CameraTest, ZoomAndResizeChangeTheScale) {
    Camera* camera = MakeCamera("Main Camera", "MainCamera");
    camera->SetOrthographicSize(3);
    EXPECT_NEAR(camera->pixelsPerUnit(), 120.0f, 1e-4f);
    Screen::SetSize(720, 1280);
    EXPECT_NEAR(camera->viewSize().x, 720.0f / (1280.0f / 6.0f), 1e-4f);
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {-camera->viewSize().x / 2, 3, 0});
    camera->SetOrthographicSize(0);  // would divide by zero
    EXPECT_GT(camera->orthographicSize(), 0.0f);
}

// An untagged camera serves as the fallback while no usable tagged one exists. Disabling the
// component and deactivating its object both rule a camera out.
TEST_F(CameraTest, MainCameraPrefersTheTaggedEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("Other");
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = MakeCamera("Main Camera", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Enabled again first, so that the inactive object alone is what rules the camera out in the
    // next check.
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Below 16:9 the width is held and the height grows. At 1024 x 768 the width stays 10 * 16 / 9 =
// 17.778 and the height becomes 17.778 * 768 / 1024 = 13.333. At 2520 x 1080 the screen is wider
// than the minimum, so the rule has no effect.
TEST_F(CameraTest, AMinimumAspectKeepsTheWidthOnSquarerScreensAndStillZooms) {
    Camera* camera = MakeCamera("Main Camera", "MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetMinimumAspect(16.0f / 9.0f);
    struct Case {
        int width, height;
        float orthographicSize;
        glm::vec2 view;
    };
    const Case cases[] = {
        {1280, 720, 5.0f, {17.778f, 10.0f}},    // the reference shape: as without the rule
        {2520, 1080, 5.0f, {23.333f, 10.0f}},   // wider: more to the sides, the height kept
        {1024, 768, 5.0f, {17.778f, 13.333f}},  // 4:3: the width kept, more sky and ground
        {1280, 1024, 5.0f, {17.778f, 14.222f}},
        {1024, 768, 2.5f, {8.889f, 6.667f}},  // zoomed in: half of everything
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        camera->SetOrthographicSize(c.orthographicSize);
        const glm::vec2 view = camera->viewSize();
        EXPECT_NEAR(view.x, c.view.x, 1e-2f) << c.width << "x" << c.height << " size " << c.orthographicSize;
        EXPECT_NEAR(view.y, c.view.y, 1e-2f) << c.width << "x" << c.height << " size " << c.orthographicSize;
        // The centre stays the camera's, and the view's edges are the screen's.
        ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {c.width / 2.0f, c.height / 2.0f, 10});
        ExpectNear(camera->WorldToScreenPoint({-view.x / 2, view.y / 2, 0}), {0, 0, 10});
    }
}

}  // namespace
}  // namespace fw
