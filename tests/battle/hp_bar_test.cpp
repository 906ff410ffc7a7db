/*
 * Checks that a health bar hanging under the screen's top bar is moved clear of it while its actor
 * stays put. The fixture builds the top bar, installs itself as the MatchLocator so that the
 * current match can be looked up, and puts an HPBar one unit above an actor. The test then places
 * the actor, steps one frame and compares edges in screen pixels, where y grows downwards.
 */
#include "battle/hp_bar.h"

#include <gtest/gtest.h>

#include "battle/ui_play.h"
#include "core/match_locator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

/// A health bar on an actor under a battle screen whose top bar covers the top 100 pixels.
class HPBarTest : public MatchFixture, public MatchLocator {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        fw::GameObject* canvas = fw::UI::CreateObject("UIPlay");
        canvas->AddComponent<fw::Canvas>();
        auto* ui = canvas->AddComponent<UIPlay>();
        match->UIPlay = ui;
        fw::RectTransform* top = fw::UI::RectOf(fw::UI::CreateObject("TopT", canvas->transform()));
        top->SetSizeDelta({1280.0f, 100.0f});
        top->SetAnchoredPosition({0.0f, 310.0f});  // from y = 0 to y = 100 on screen
        ui->TopT = top;
        // With no height the top bar would cover nothing, and the comparison in the test would
        // prove little.
        ASSERT_GT(top->screenRect().w, 0.0f);
        fw::Installed<MatchLocator>::Install(this);

        actor = fw::GameObject::Create("Enemy");
        fw::GameObject* bar = fw::GameObject::Create("HpBar", actor->transform());
        bar->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        hp = bar->AddComponent<HPBar>();
        auto* back =
            fw::GameObject::Create("SPBackground", bar->transform())->AddComponent<fw::SpriteRenderer>();
        back->SetDrawMode(fw::SpriteRenderer::DrawMode::Sliced);  // as the bars are made: sized by hand
        back->SetSize({1.0f, 0.2f});
        hp->SPBackground = back;
    }
    void TearDown() override {
        // The installed pointer is this fixture, which googletest destroys after each test, so it
        // is cleared first, while the match still exists.
        fw::Installed<MatchLocator>::Install(nullptr);
        MatchFixture::TearDown();
    }
    PlayController* CurrentMatch() const override { return match; }
    /// The bar's top edge in screen pixels from the top.
    float BarTop() const {
        const glm::vec3 centre = hp->transform()->position();
        // Half of the background's height of 0.2 leads from the centre to the top edge.
        return camera->WorldToScreenPoint(centre + glm::vec3(0.0f, 0.1f, 0.0f)).y;
    }

    fw::GameObject* actor = nullptr;
    HPBar* hp = nullptr;
};

TEST_F(HPBarTest, AnActorUnderTheTopBarKeepsItsPlaceWhileItsBarStandsBelowTheBar) {
    const glm::vec3 underBar = camera->ScreenToWorldPoint({640.0f, 60.0f, 0.0f});
    const glm::vec3 clear = camera->ScreenToWorldPoint({640.0f, 400.0f, 0.0f});
    // Going under, clear and under again shows that the bar returns to its rest and that no offset
    // is left over from an earlier frame.
    for (const glm::vec3& feet : {underBar, clear, underBar}) {
        actor->transform()->SetPosition({feet.x, feet.y - 1.0f, 0.0f});  // the bar's rest is at the feet
        engine.StepFrames(1);
        EXPECT_EQ(actor->transform()->position().y, feet.y - 1.0f) << "the actor does not move";
        const glm::vec4 hud = match->UIPlay->TopT->screenRect();
        // In screenRect y is the top edge and w the height, so their sum is the lower edge: 0 +
        // 100 = 100 pixels.
        EXPECT_GE(BarTop(), hud.y + hud.w - 1e-3f) << "the bar is not under the top bar";
        if (feet == clear) {
            EXPECT_NEAR(hp->transform()->localPosition().y, 1.0f, 1e-5f) << "a clear bar rests on its actor";
        }
    }
}

}  // namespace
}  // namespace fletchwold
