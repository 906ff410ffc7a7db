/*
 * Checks the registry that creates dialogs on request, hands the same one out again and keeps them
 * in a list. Accessors such as DialogLoad() and Toast() make an inactive dialog on first use, and
 * the later tests show, hide and count dialogs through the same registry. The loading overlay
 * stays active until its fade-out ends, so tests step frames before they expect it closed.
 */
#include "menus/dialog_manager.h"

#include "core/toast_sink.h"
#include "hub_fixture.h"

namespace fletchwold {
namespace {

class DialogManagerTest : public HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine_.StepFrames(1);
    }
};

TEST_F(DialogManagerTest, AnAccessorMakesItsDialogOnceAndKeepsItInactiveUnderTheCanvas) {
    const size_t objects = fw::World::Current().objectCount();
    DialogLoad* overlay = Dialogs().DialogLoad();
    ASSERT_NE(overlay, nullptr);
    // The count after the first call is the baseline: a second call must return the same pointer
    // and add no objects.
    const size_t oneDialog = fw::World::Current().objectCount();
    EXPECT_GT(oneDialog, objects);

    EXPECT_EQ(Dialogs().DialogLoad(), overlay);
    EXPECT_EQ(fw::World::Current().objectCount(), oneDialog);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->transform()->parent(), Dialogs().ParentDialog.Get());
    EXPECT_TRUE(overlay->gameObject()->scene()->persistent());
    ASSERT_EQ(Dialogs().ListDialogs.size(), 1u);

    Toast* toast = Dialogs().Toast();
    EXPECT_EQ(Dialogs().Toast(), toast);
    EXPECT_EQ(Dialogs().ListDialogs.size(), 2u);
    EXPECT_EQ(Dialogs().ListDialogs[0].Get(), overlay);
    EXPECT_EQ(Dialogs().ListDialogs[1].Get(), toast);
}

TEST_F(DialogManagerTest, ADestroyedDialogIsMadeAgain) {
    DialogLoad* first = Dialogs().DialogLoad();
    fw::Destroy(first->gameObject());
    engine_.StepFrames(1);
    DialogLoad* second = Dialogs().DialogLoad();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    // The destroyed dialog keeps its entry, so the list holds two although the first is gone.
    EXPECT_EQ(Dialogs().ListDialogs.size(), 2u);
}

TEST_F(DialogManagerTest, UnknownTemplatesAndTemplatesWithoutAPopupGiveNothing) {
    EXPECT_EQ(Dialogs().CreateDialog("Prefabs/Missing"), nullptr);
    EXPECT_EQ(Dialogs().CreateDialog("Prefabs/NoPopup"), nullptr);
    // A failed creation must leave no entry behind.
    EXPECT_TRUE(Dialogs().ListDialogs.empty());
}

TEST_F(DialogManagerTest, CountsAndHidesTheActiveDialogsTheOverlayAndToastIncluded) {
    RecordingPopup* popup = TestPopup();
    Dialogs().DialogLoad()->Show();
    Dialogs().Toast()->Show("Hello");
    // The popup exists but has not been shown, so the count is the overlay and the toast.
    EXPECT_EQ(Dialogs().GetNumberActiveDialog(), 2);
    popup->Show();
    EXPECT_EQ(Dialogs().GetNumberActiveDialog(), 3);

    Dialogs().HideAllDialog();
    EXPECT_FALSE(Active(popup));
    EXPECT_FALSE(Active(Dialogs().Toast()));
    // The overlay fades out before it closes.
    EXPECT_TRUE(Active(Dialogs().DialogLoad()));
    // Fifteen frames are 0.25 s, enough for the 0.2 s fade.
    engine_.StepFrames(15);
    EXPECT_EQ(Dialogs().GetNumberActiveDialog(), 0);
}

TEST_F(DialogManagerTest, ClosingAnyDialogHidesTheBanner) {
    RecordingPopup* popup = TestPopup();
    popup->Show();
    popup->Hide();
    EXPECT_EQ(bannerHides_, 1);

    Dialogs().DialogLoad()->Show();
    Dialogs().DialogLoad()->Hide();
    EXPECT_EQ(bannerHides_, 1);  // not before its fade-out ends
    engine_.StepFrames(15);
    EXPECT_EQ(bannerHides_, 2);

    Dialogs().Toast()->Show("Bye");
    // Nothing hides the toast here; it closes by itself within these 95 frames, about 1.6 s.
    engine_.StepFrames(95);
    EXPECT_EQ(bannerHides_, 3);
}

TEST_F(DialogManagerTest, TheRulesToastsGoThroughTheRegistrysToast) {
    ToastSink::Show("Not enought gold");
    Toast* toast = Dialogs().Toast();
    EXPECT_TRUE(Active(toast));
    EXPECT_EQ(toast->Text->text(), "Not enought gold");
    // One entry shows that the sink and the accessor share a single toast.
    EXPECT_EQ(Dialogs().ListDialogs.size(), 1u);
}

}  // namespace
}  // namespace fletchwold
