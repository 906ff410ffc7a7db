/*
 * Follows a toast through its life: it stands still for a second, then rises and fades for half a
 * second and closes. The first group of tests uses the stub template and reads alpha and height
 * frame by frame. ToastTemplateTest swaps in the game's template to measure real messages against
 * the space they are given.
 */
#include "menus/toast.h"

#include "core/text_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub_fixture.h"
#include "scenes/toast_template.h"

namespace fletchwold {
namespace {

class ToastTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine_.StepFrames(1);
        // Fetched once here and reused, so the tests see the same toast when a second message
        // replaces the first.
        toast_ = Dialogs().Toast();
    }
    float Alpha() const { return toast_->CanvasGroup->alpha(); }
    float Y() const { return toast_->CanvasGroup->transform()->localPosition().y; }

    Toast* toast_ = nullptr;
};

TEST_F(ToastTest, StandsForASecondThenDriftsUpAndFadesAndCloses) {
    toast_->Show("Not enought gem");
    EXPECT_EQ(toast_->Text->text(), "Not enought gem");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f);

    // Fifty-nine frames stop just short of the one second of standing still. Sixteen more make 75
    // frames, or 1.25 s, the middle of the fade.
    engine_.StepFrames(59);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f);
    engine_.StepFrames(16);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_GT(Y(), 200.0f);
    EXPECT_TRUE(Active(toast_));

    engine_.StepFrames(15);  // 1.5 s after it was shown
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The message has risen 150 units from its starting height of 200.
    EXPECT_FLOAT_EQ(Y(), 350.0f);
    EXPECT_FALSE(Active(toast_));
}

TEST_F(ToastTest, ANewMessageReplacesTheOneOnScreenAndRestartsIt) {
    toast_->Show("first");
    engine_.StepFrames(75);  // fading
    toast_->Show("second");
    EXPECT_EQ(toast_->Text->text(), "second");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f);

    // The first message would have ended at frame 90; it was shown 75 + 30 = 105 frames ago. The
    // second is only 30 frames old and so still stands at full alpha.
    engine_.StepFrames(30);  // past the first message's end
    EXPECT_TRUE(Active(toast_));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), 200.0f);
    engine_.StepFrames(60);
    EXPECT_FALSE(Active(toast_));
    // Two messages were shown but one closing was completed, and the banner was asked to hide once
    // in all.
    EXPECT_EQ(bannerHides_, 1);
}

TEST_F(ToastTest, RunsOnGameTime) {
    fw::Time::SetTimeScale(0.0f);
    toast_->Show("frozen");
    // Two seconds of frames, longer than a toast lives, pass without any game time.
    engine_.StepFrames(120);
    EXPECT_TRUE(Active(toast_));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    fw::Time::SetTimeScale(1.0f);
    // The full 90 frames are still due after the freeze, with five to spare.
    engine_.StepFrames(95);
    EXPECT_FALSE(Active(toast_));
}

/// The game's own toast template, as the game builds it.
class ToastTemplateTest : public ToastTest {
  protected:
    void SetUp() override {
        // Not ToastTest's: the game's template replaces the test toast it registers.
        HubFixture::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        // The template has to be replaced before Toast() is called below, or the stub would be
        // built instead.
        RegisterToastTemplate();
        engine_.StepFrames(1);
        toast_ = Dialogs().Toast();
    }
};

TEST_F(ToastTemplateTest, EveryMessageStaysInsideItsPill) {
    for (const std::string& message :
         {TextData::SELECT_3_ITEM, TextData::UNLOCK_LEVEL, TextData::NOT_ENOUGHT_GOLD,
          TextData::COMEBACK_TOMORROW, TextData::MAX_RANK, TextData::PURCHASE_SUCCESS}) {
        toast_->Show(message);
        engine_.StepFrames(1);
        const glm::vec2 room = toast_->Text->rectTransform()->rect().size();
        // The laid-out size is compared with the room in the text's rectangle, allowing half a
        // unit for rounding. The font size is checked as well, so a message cannot pass by
        // shrinking below 40.
        const glm::vec2 laidOut = toast_->Text->laidOutSize();
        EXPECT_LE(laidOut.x, room.x + 0.5f) << message;
        EXPECT_LE(laidOut.y, room.y + 0.5f) << message;
        EXPECT_GE(toast_->Text->resolvedFontSize(), 40) << message;
    }
}

}  // namespace
}  // namespace fletchwold
