/*
 * Clicks the sound, music and vibration switches of the settings dialog and checks that the saved
 * flag, the picture and the ON or OFF label change together, and that the labels survive a
 * reopening.
 */
#include "menus/dialog_setting.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"

namespace fletchwold {
namespace {

class DialogSettingTest : public MenuFixture {
  protected:
    // Dereferences the Image it finds without a check, so each button passed in needs one.
    static const fw::SpritePtr& Picture(const fw::Ref<fw::Button>& button) {
        return button->gameObject()->GetComponentInChildren<fw::Image>(true)->sprite();
    }
};

TEST_F(DialogSettingTest, EachSwitchFlipsItsSettingPictureAndLabelAtOnce) {
    DialogSetting* dialog = Dialogs().DialogSetting();
    SettingConfig& settings = Preference::Instance().DataGame.SettingConfig;
    dialog->Show();
    struct Switch {
        fw::Ref<fw::Button> button;
        fw::Ref<fw::Text> label;
        // A reference into the saved settings, so reading it after a click gives the live value.
        bool& flag;
    };
    const Switch switches[] = {{dialog->ButtonSound, dialog->TextOnOffSound, settings.IsSound},
                               {dialog->ButtonMusic, dialog->TextOnOffMusic, settings.IsMusic},
                               {dialog->ButtonVibrate, dialog->TextOnOffVibrate, settings.IsVibrate}};
    for (const Switch& s : switches) {
        EXPECT_TRUE(s.flag);
        EXPECT_EQ(s.label->text(), "ON");
        EXPECT_EQ(Picture(s.button), dialog->OnSprite);
    }
    for (const Switch& s : switches) {
        Click(s.button);
        EXPECT_FALSE(s.flag);
        EXPECT_EQ(s.label->text(), "OFF");
        EXPECT_EQ(Picture(s.button), dialog->OffSprite);
    }
    dialog->Hide();
    dialog->Show();  // the dialog reflects the saved flags on every opening
    for (const Switch& s : switches) EXPECT_EQ(s.label->text(), "OFF");
    // Music goes back on alone; sound staying off shows that the two switches do not share state.
    Click(dialog->ButtonMusic);
    EXPECT_TRUE(settings.IsMusic);
    EXPECT_EQ(dialog->TextOnOffMusic->text(), "ON");
    EXPECT_FALSE(settings.IsSound);
}

}  // namespace
}  // namespace fletchwold
