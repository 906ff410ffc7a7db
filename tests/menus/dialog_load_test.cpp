/*
 * Steps the loading overlay, fetched from the dialog registry in SetUp, frame by frame at sixty to
 * the second to pin down when its callback runs and when its fade-out closes it.
 */
#include "menus/dialog_load.h"

#include "hub_fixture.h"

namespace fletchwold {
namespace {

class DialogLoadTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine_.StepFrames(1);
        overlay_ = Dialogs().DialogLoad();
    }
    DialogLoad* overlay_ = nullptr;
};

TEST_F(DialogLoadTest, OnlyTheDimmerFadesInAndTheCallbackRunsTwoHundredthsLater) {
    int calls = 0;
    overlay_->Show([&] { ++calls; });
    EXPECT_FLOAT_EQ(overlay_->Group->localScale().x, 1.0f);
    // One frame is 0.017 s, short of the 0.02 s delay; the second reaches 0.033 s and must fire
    // the callback.
    engine_.StepFrames(1);
    EXPECT_EQ(calls, 0);
    engine_.StepFrames(1);
    EXPECT_EQ(calls, 1);
    engine_.StepFrames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(overlay_->Group->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(BlurAlpha(*overlay_), kBlurAlpha);
}

TEST_F(DialogLoadTest, HidingFadesOutOverTwoTenthsIgnoringTheTimeScaleThenCloses) {
    overlay_->Show();
    engine_.StepFrames(20);
    fw::Time::SetTimeScale(0.0f);
    overlay_->Hide();
    // Six frames are 0.1 s, halfway through the fade; seven more make 0.217 s, just past its end.
    engine_.StepFrames(6);
    EXPECT_TRUE(Active(overlay_));
    EXPECT_LT(BlurAlpha(*overlay_), kBlurAlpha);
    EXPECT_GT(BlurAlpha(*overlay_), 0.0f);
    engine_.StepFrames(7);
    EXPECT_FALSE(Active(overlay_));
    EXPECT_FLOAT_EQ(BlurAlpha(*overlay_), 0.0f);
    EXPECT_EQ(bannerHides_, 1);
    fw::Time::SetTimeScale(1.0f);
}

TEST_F(DialogLoadTest, ShowingDuringTheFadeOutKeepsTheOverlayOpen) {
    overlay_->Show();
    engine_.StepFrames(20);
    overlay_->Hide();
    // Eleven frames are 0.183 s, so the fade is still running; the 30 that follow would expose a
    // leftover close.
    engine_.StepFrames(11);
    overlay_->Show();
    engine_.StepFrames(30);
    EXPECT_TRUE(Active(overlay_));
    EXPECT_FLOAT_EQ(BlurAlpha(*overlay_), kBlurAlpha);
}

}  // namespace
}  // namespace fletchwold
