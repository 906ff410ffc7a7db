/*
 * Checks how a canvas is scaled to the screen, first over a table of screen sizes, then at the
 * threshold of the rule and after a resize. Screens at least as wide as 9:16 keep a canvas height
 * of 1280 units; narrower ones keep a width of 720. Screen size is global state, so the tests that
 * change it put 1280 x 720 back.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "tests/support/case_name.h"

namespace fw {
namespace {

struct ScreenCase {
    int width, height;
    float scale;
    // The screen size divided by the scale: 1080 x 2340 at 1.5 gives 720 x 1560 units.
    glm::vec2 canvasSize;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    ~CanvasScaleTest() override { Screen::SetSize(1280, 720); }
};

TEST_P(CanvasScaleTest, CanvasCoversTheScreenInReferenceUnits) {
    const ScreenCase c = GetParam();
    Engine engine;
    Screen::SetSize(c.width, c.height);
    GameObject* o = UI::CreateObject("Canvas");
    o->AddComponent<CanvasScaler>();
    Canvas* canvas = o->AddComponent<Canvas>();
    // Read without stepping a frame, so the scale must be right as soon as the canvas has been
    // added.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    const RectTransform* rt = UI::RectOf(o);
    EXPECT_NEAR(rt->rect().width, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(rt->rect().height, c.canvasSize.y, 0.01f);
    // In pixels, with x and y as the corner and z and w as width and height; it must match the
    // screen whatever the scale.
    const glm::vec4 screen = rt->screenRect();
    EXPECT_NEAR(screen.x, 0.0f, 0.01f);
    EXPECT_NEAR(screen.y, 0.0f, 0.01f);
    EXPECT_NEAR(screen.z, c.width, 0.01f);
    EXPECT_NEAR(screen.w, c.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScreenCase{1280, 720, 720.0f / 1280.0f, {1280.0f * 1280.0f / 720.0f, 1280.0f}},
                      ScreenCase{720, 1280, 1.0f, {720.0f, 1280.0f}},
                      ScreenCase{1080, 2340, 1.5f, {720.0f, 1560.0f}},
                      ScreenCase{1080, 1920, 1.5f, {720.0f, 1280.0f}}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores and must be unique, which the
        // sizes in this table are.
        return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
    });

TEST(CanvasScalerRule, ExactNineBySixteenIsWideAndBelowTheThresholdIsNarrow) {
    // 900 / 1600 is exactly 0.5625 and counts as wide, while 560 / 1000 = 0.56 falls just below.
    EXPECT_TRUE(CanvasScaler::IsWide({900, 1600}));
    EXPECT_FALSE(CanvasScaler::IsWide({560, 1000}));
    EXPECT_FLOAT_EQ(CanvasScaler::CanvasSizeFor({560, 1000}).x, 720.0f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor({0, 0}), 1.0f) << "an empty screen never divides by zero";
}

TEST(CanvasResize, FollowsTheScreenAndStretchedChildrenFollowTheCanvas) {
    Engine engine;
    Screen::SetSize(1280, 720);
    GameObject* o = UI::CreateObject("Canvas");
    o->AddComponent<CanvasScaler>();
    Canvas* canvas = o->AddComponent<Canvas>();
    RectTransform* full = UI::RectOf(UI::CreateObject("Full", o->transform()));
    // Anchors at opposite corners with no size delta make the child exactly as large as its
    // parent.
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    Screen::SetSize(720, 1280);
    // No frame is stepped here, so the canvas is told to take up the new size by hand.
    canvas->Refresh();
    const glm::vec4 r = full->screenRect();
    EXPECT_NEAR(r.z, 720.0f, 0.01f);
    EXPECT_NEAR(r.w, 1280.0f, 0.01f);
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace fw
