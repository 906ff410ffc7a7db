/*
 * Checks the opening of plain and framed dialogs frame by frame: stacking order, dimmer, panel
 * scale, frame pieces and the two completion hooks. The recording dialogs of the hub fixture
 * supply the times and scales that cannot be read from outside. Frame counts stand for time at 60
 * frames a second, so 30 frames are half a second.
 */
#include "menus/popup.h"

#include <algorithm>

#include "hub_fixture.h"

namespace fletchwold {
namespace {

class PopupTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine_.StepFrames(1);
    }
};

TEST_F(PopupTest, OpensOnTopWithTheDimmerClearAndThePanelAtSevenTenths) {
    RecordingPopup* below = TestPopup();
    RecordingPopup* popup = TestPopup();
    popup->Show();
    // The dialog created first is shown last, so creation order alone would leave it underneath;
    // being the last sibling proves that Show moved it.
    below->Show();

    EXPECT_EQ(below->transform()->GetSiblingIndex(), below->transform()->parent()->childCount() - 1);
    EXPECT_TRUE(Active(popup));
    EXPECT_FLOAT_EQ(BlurAlpha(*popup), 0.0f);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 0.7f);
    // The test template starts the panel inactive, and Show leaves it so for now; the next test
    // finds it active after some frames.
    EXPECT_FALSE(popup->Group->gameObject()->activeSelf());
}

TEST_F(PopupTest, ThePanelOvershootsAndSettlesAtFullSizeWhileTheDimmerFadesIn) {
    RecordingPopup* popup = TestPopup();
    popup->Show();
    float largest = 0.0f;
    // Twenty frames are a third of a second. The largest scale is tracked on the way because the
    // overshoot is gone once the panel has settled at 1.
    for (int frame = 0; frame < 20; ++frame) {
        engine_.StepFrames(1);
        largest = std::max(largest, popup->Group->localScale().x);
    }
    EXPECT_TRUE(popup->Group->gameObject()->activeSelf());
    EXPECT_GT(largest, 1.02f);
    EXPECT_LT(largest, 1.15f);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(BlurAlpha(*popup), kBlurAlpha);
}

TEST_F(PopupTest, TheOpeningIgnoresTheTimeScale) {
    // With the scale at zero game time stands still, so an opening that finishes anyway must be
    // running on unscaled time.
    fw::Time::SetTimeScale(0.0f);
    RecordingPopup* popup = TestPopup();
    popup->Show();
    engine_.StepFrames(20);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(BlurAlpha(*popup), kBlurAlpha);
    EXPECT_TRUE(popup->showCompleteAt.empty());  // its hook waits on game time
    fw::Time::SetTimeScale(1.0f);
}

TEST_F(PopupTest, TheHooksRunAtTheEndOfTheFrameAndThirtyFiveHundredthsLater) {
    RecordingPopup* popup = TestPopup();
    popup->Show();
    EXPECT_TRUE(popup->loadCompleteAt.empty());
    engine_.StepFrames(1);
    ASSERT_EQ(popup->loadCompleteAt.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !popup->showCompleteAt.empty(); }, 1.0f));
    EXPECT_NEAR(popup->showCompleteAt[0] - popup->loadCompleteAt[0], 0.35, 1.0 / 60.0 + 1e-6);
}

TEST_F(PopupTest, HidingBeforeTheOpeningEndsMeansOnShowCompleteNeverRuns) {
    RecordingPopup* popup = TestPopup();
    popup->Show();
    // Twelve frames are 0.2 s, after the first hook but short of the 0.35 s the second one waits.
    // The 60 frames after hiding would give it ample time to run if it were still pending.
    engine_.StepFrames(12);
    popup->Hide();
    engine_.StepFrames(60);
    EXPECT_EQ(popup->loadCompleteAt.size(), 1u);
    EXPECT_TRUE(popup->showCompleteAt.empty());
}

TEST_F(PopupTest, ShowingAgainReplaysTheWholeOpening) {
    RecordingPopup* popup = TestPopup();
    popup->Show();
    // Half a second lets the first opening finish, so its hook accounts for one of the two
    // completions expected at the end.
    engine_.StepFrames(30);
    popup->Show();
    EXPECT_FLOAT_EQ(BlurAlpha(*popup), 0.0f);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 0.7f);
    engine_.StepFrames(30);
    EXPECT_EQ(popup->showCompleteAt.size(), 2u);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 1.0f);
}

TEST_F(PopupTest, AFramedDialogKeepsItsPanelAtFullSizeAndClosesItsFrameIn) {
    RecordingFramedDialog* dialog = TestFramed();
    dialog->Show();
    // Parked outside the 600 x 400 panel.
    EXPECT_EQ(dialog->TopT->anchoredPosition(), glm::vec2(7.0f, 50.0f));
    // Each piece is parked by its own size: the bottom one, 40 high, at y = -40. The left one, 30
    // wide, is centred at -300 - 15 = -315 and comes to rest at -300 + 15 = -285, just inside the
    // panel's edge.
    EXPECT_EQ(dialog->BotT->anchoredPosition(), glm::vec2(7.0f, -40.0f));
    EXPECT_EQ(dialog->LeftT->anchoredPosition(), glm::vec2(-315.0f, 9.0f));
    EXPECT_EQ(dialog->RightT->anchoredPosition(), glm::vec2(590.0f, 9.0f));
    EXPECT_FLOAT_EQ(dialog->Group->localScale().x, 1.0f);

    engine_.StepFrames(1);
    // The recorder starts at -1, so a value of 1 also proves that the effect ran within the first
    // frame.
    EXPECT_FLOAT_EQ(dialog->panelScaleAtEffect, 1.0f);
    engine_.StepFrames(19);
    EXPECT_EQ(dialog->TopT->anchoredPosition(), glm::vec2(7.0f, 0.0f));
    EXPECT_EQ(dialog->BotT->anchoredPosition(), glm::vec2(7.0f, 0.0f));
    EXPECT_EQ(dialog->LeftT->anchoredPosition(), glm::vec2(-285.0f, 9.0f));
    EXPECT_EQ(dialog->RightT->anchoredPosition(), glm::vec2(290.0f, 9.0f));
    EXPECT_FLOAT_EQ(dialog->Group->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(BlurAlpha(*dialog), kBlurAlpha);
}

TEST_F(PopupTest, AFramedDialogReopenedMidSlideStartsFromItsParkedFrame) {
    RecordingFramedDialog* dialog = TestFramed();
    dialog->Show();
    engine_.StepFrames(8);
    dialog->Show();
    EXPECT_EQ(dialog->TopT->anchoredPosition(), glm::vec2(7.0f, 50.0f));
    engine_.StepFrames(3);  // the stopped slide does not pull the piece back meanwhile
    // Three frames into the new slide the piece is still more than half of its 50 units out. The
    // first slide, eight frames further on, would have pulled it lower if it were still running.
    EXPECT_GT(dialog->TopT->anchoredPosition().y, 25.0f);
}

}  // namespace
}  // namespace fletchwold
