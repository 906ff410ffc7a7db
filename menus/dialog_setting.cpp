/*
 * Flips three flags in the saved settings and draws each switch from its flag. A click changes the
 * flag first and then redraws all the switches, so the dialog keeps no copy that could drift from
 * the settings. The music switch also starts or stops the menu loop on the spot.
 */
#include "menus/dialog_setting.h"

#include "core/data_resources.h"
#include "core/preference.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"

namespace fletchwold {

namespace {
// Returns a reference, so assignments through it change the stored settings and not a copy.
SettingConfig& Settings() { return Preference::Instance().DataGame.SettingConfig; }
}  // namespace

fletchwold::DialogSetting* DialogManager::DialogSetting() { return Dialog(_dialogSetting, SettingPrefab); }

void DialogSetting::Awake() {
    Popup::Awake();
    fw::Ref<DialogSetting> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonSound)
        ButtonSound->onClick().AddListener([self] {
            // The flag is flipped before self is tested, because only the redraw needs the dialog.
            Settings().IsSound = !Settings().IsSound;
            if (self) self->DrawAll();
        });
    if (ButtonMusic)
        ButtonMusic->onClick().AddListener([self] {
            SettingConfig& settings = Settings();
            settings.IsMusic = !settings.IsMusic;
            // Tests the value after the flip: turning music on starts the loop, turning it off
            // stops it.
            if (settings.IsMusic) {
                MenuServices::PlayLoop(DATA_RESOURCES::AUDIO::MENU_BACKGROUND);
            } else {
                MenuServices::StopBackgroundMusic(DATA_RESOURCES::AUDIO::MENU_BACKGROUND);
            }
            if (self) self->DrawAll();
        });
    if (ButtonVibrate)
        ButtonVibrate->onClick().AddListener([self] {
            Settings().IsVibrate = !Settings().IsVibrate;
            if (self) self->DrawAll();
        });
}

void DialogSetting::Show() {
    Popup::Show();
    DrawAll();
    MenuServices::ShowBanner(MenuServices::BannerPosition::Bottom);
}

void DialogSetting::DrawAll() const {
    const SettingConfig& settings = Settings();
    Draw(ButtonSound, TextOnOffSound, settings.IsSound);
    Draw(ButtonMusic, TextOnOffMusic, settings.IsMusic);
    Draw(ButtonVibrate, TextOnOffVibrate, settings.IsVibrate);
}

// Button and label are checked separately, so a switch that lacks one still updates the other.
void DialogSetting::Draw(const fw::Ref<fw::Button>& button, const fw::Ref<fw::Text>& label, bool on) const {
    if (button) {
        if (auto* picture = button->gameObject()->GetComponentInChildren<fw::Image>(true)) {
            picture->SetSprite(on ? OnSprite : OffSprite);
        }
    }
    if (label) label->SetText(on ? "ON" : "OFF");
}

}  // namespace fletchwold
