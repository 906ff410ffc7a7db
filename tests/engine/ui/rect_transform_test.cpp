/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into a rectangle
 * on screen, and how these stay in step when a parent or the local transform changes. Anchored
 * positions count y upwards, while screenRect gives the top-left corner measured from the top of
 * the screen, then width and height. Expected values hold for the fixture's 720 x 1280 canvas.
 */
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace fw {
namespace {

struct AnchorCase {
    const char* name;
    // Anchors are fractions of the parent and the pivot is a fraction of the rectangle itself,
    // with (0, 0) at the bottom left. Where the anchors differ on an axis, sizeDelta is added to
    // the stretched length, as in 720 - 20 = 700.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec4 screen;  // expected x, y (from the top), w, h in pixels on a 720 x 1280 screen
};

class AnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheRectangleOnScreen) {
    const AnchorCase c = GetParam();
    RectTransform* rt = UI::RectOf(UI::CreateObject("W", canvasObject->transform()));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    const glm::vec4 r = rt->screenRect();
    EXPECT_NEAR(r.x, c.screen.x, 0.01f) << c.name;
    EXPECT_NEAR(r.y, c.screen.y, 0.01f) << c.name;
    EXPECT_NEAR(r.z, c.screen.z, 0.01f) << c.name;
    EXPECT_NEAR(r.w, c.screen.w, 0.01f) << c.name;
    // The position must read back exactly as set, with no tolerance.
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition) << c.name;
}

// The centre case, traced: the canvas centre (360, 640) moves 10 right and 20 up to (370, 620),
// and taking off half of 100 x 50 gives the corner (320, 595).
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {320, 595, 100, 50}},
        AnchorCase{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {0, 0}, {520, 0, 200, 100}},
        AnchorCase{
            "bottom-left, pivot at the corner", {0, 0}, {0, 0}, {0, 0}, {80, 40}, {5, 5}, {5, 1235, 80, 40}},
        AnchorCase{"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
        AnchorCase{
            "stretch inset by 10", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0}, {10, 10, 700, 1260}},
        AnchorCase{"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 120}, {0, -10}, {0, 10, 720, 120}}),
    [](const auto& test) { return CaseName(test.param.name); });

TEST_F(UiFixture, ResizingAParentKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform* panel = UI::RectOf(UI::CreateObject("Panel", canvasObject->transform()));
    panel->SetSizeDelta({400, 400});
    RectTransform* corner = UI::RectOf(UI::CreateObject("Corner", panel));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({20, 20});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* fill = UI::RectOf(UI::CreateObject("Fill", panel));
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});

    panel->SetSizeDelta({600, 200});
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
    const glm::vec4 c = corner->screenRect();
    // The panel's top-right corner is now at (660, 540). A 20-unit square centred 10 in from both
    // edges sits flush in it, with its left side at 640.
    EXPECT_NEAR(c.x, 360 + 300 - 20, 0.01f);
    EXPECT_NEAR(c.y, 640 - 100, 0.01f);
    EXPECT_NEAR(fill->screenRect().z, 600, 0.01f);
    EXPECT_NEAR(fill->screenRect().w, 200, 0.01f);
}

TEST_F(UiFixture, LocalMovesShowInTheAnchoredPositionAndScaleShrinksTheScreenRect) {
    RectTransform* rt = UI::RectOf(UI::CreateObject("W", canvasObject->transform()));
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({50, -50});
    // Only the local position is written here; the anchored x has to follow it from 50 to 60.
    rt->SetLocalPosition(rt->localPosition() + glm::vec3(10, 0, 0));
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(60, -50));
    rt->SetLocalScale({0.5f, 0.5f, 1});
    const glm::vec4 r = rt->screenRect();
    EXPECT_NEAR(r.z, 50, 0.01f);
    // Scaling works about the pivot in the middle, so the rectangle spans 35 to 85. The point at x
    // = 20 would lie inside the unscaled span of 10 to 110.
    EXPECT_NEAR(r.x, 60 - 25, 0.01f);
    EXPECT_TRUE(rt->ContainsScreenPoint({60, 50}));
    EXPECT_FALSE(rt->ContainsScreenPoint({20, 50})) << "outside the scaled rectangle";
}

}  // namespace
}  // namespace fw
