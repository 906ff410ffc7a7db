#include "engine/ui/scale_to_fit.h"

#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

class ScaleToFitTest : public UiFixture {};

TEST_F(ScaleToFitTest, APanelShrinksToItsParentButNeverGrows) {
    GameObject* room = UI::CreateObject("Room", canvasObject->transform());
    GameObject* panel = UI::CreateObject("Panel", room->transform());
    UI::RectOf(panel)->SetSizeDelta({2000.0f, 1000.0f});
    auto* fit = panel->AddComponent<ScaleToFit>();
    fit->margin = 50.0f;
    struct Case {
        glm::vec2 room;
        float scale;
    };
    const Case cases[] = {
        {{2100.0f, 1100.0f}, 1.0f},  // the panel and its margins fit exactly
        {{3000.0f, 1500.0f}, 1.0f},  // more room: not enlarged
        {{1050.0f, 1100.0f}, 0.5f},  // too narrow: the width decides
        {{2100.0f, 880.0f}, 0.8f},   // too short: the height decides
        {{10.0f, 1100.0f}, 0.01f},   // next to no room: the least scale, never zero or less
    };
    for (const Case& c : cases) {
        UI::RectOf(room)->SetSizeDelta(c.room);
        fit->Fit();
        EXPECT_NEAR(panel->transform()->localScale().x, c.scale, 1e-4f) << c.room.x << " x " << c.room.y;
        EXPECT_EQ(panel->transform()->localScale().x, panel->transform()->localScale().y);
    }
}

TEST_F(ScaleToFitTest, APanelIsFittedAgainWhenTheScreenChanges) {
    GameObject* panel = UI::CreateObject("Panel", canvasObject->transform());
    UI::RectOf(panel)->SetSizeDelta({1000.0f, 500.0f});
    panel->AddComponent<ScaleToFit>();
    engine.StepFrames(1);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.72f, 1e-4f);  // 720 units wide
    Screen::SetSize(1280, 720);  // a landscape canvas 2275 units wide and 1280 tall
    Canvas::RefreshAll();        // as drawing the frame does
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace fw
