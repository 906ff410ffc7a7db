/*
 * Builds the settings dialog as a panel with three switch rows for sound, music and vibration. One
 * helper makes a row and gives back two things, the button as its result and the ON/OFF label
 * through a reference, and the builder stores both in the dialog's fields. The dialog also gets
 * the sprites for both switch states, so it can show a change by swapping the picture and the
 * text.
 */
#include "scenes/dialog_setting_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_setting.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// One row: the glyph, the caption, the switch and its ON/OFF label.
fw::Button* SwitchRow(fw::Transform* group, const Tunables& at, int row, const std::string& glyph,
                      const std::string& caption, const std::string& field, fw::Text*& onOff) {
    // Rows go down from the first: with firstRowY 120 and rowStep 90, rows 0, 1 and 2 are at y
    // 120, 30 and -60. Everything in the row uses this y.
    const float y = at.Number("firstRowY") - at.Number("rowStep") * static_cast<float>(row);
    fw::Image* plate = MenuWidgets::Picture("Icon" + field, group, at.Vec2("iconSize"),
                                            {at.Number("iconX"), y}, "Sprites/UI/Button/round_blue");
    MenuWidgets::Picture("Glyph", plate->transform(), at.Vec2("glyphSize"), {0.0f, 0.0f},
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Caption" + field, group, at.Vec2("captionSize"), {at.Number("captionX"), y}, caption,
                       at.Integer("captionFont"), MenuWidgets::Ink(), fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    // The field name ends the names of the row's objects, so "Sound" gives "ButtonSound",
    // "CaptionSound" and "TextOnOffSound".
    fw::GameObject* object =
        CreateCentred("Button" + field, group, at.Vec2("switchSize"), {at.Number("switchX"), y});
    fw::Image* picture = AddImage(object, "Sprites/UI/Settings/switch_on", false);
    auto* button = object->AddComponent<fw::Button>();
    // The switch picture is the button's target graphic, so the dialog can reach it through the
    // button and needs no separate field.
    button->SetTargetGraphic(picture);
    // Writes the caller's pointer; the label belongs to the group, like the rest of the row.
    onOff = MenuWidgets::Label("TextOnOff" + field, group, at.Vec2("onOffSize"), {at.Number("onOffX"), y},
                               at.Text("onOffText"), at.Integer("onOffFont"), MenuWidgets::Ink());
    onOff->SetBold(true);
    return button;
}

// Every size, position, font size and caption is in assets/Tunables/dialog_setting.json.
fw::GameObject* BuildSetting(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogSettingTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    auto* dialog = CreateDialogRoot<DialogSetting>("DialogSetting", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::TitleRibbon(group->transform(), panelSize, at, "red", at.Text("title"));
    dialog->OnSprite = fw::Resources::LoadSprite("Sprites/UI/Settings/switch_on");
    dialog->OffSprite = fw::Resources::LoadSprite("Sprites/UI/Settings/switch_off");
    // One variable serves all three rows and each call overwrites it, so it has to be copied into
    // its field before the next call. Copying after the second call would make TextOnOffSound
    // point to the music label.
    fw::Text* label = nullptr;
    dialog->ButtonSound = SwitchRow(group->transform(), at, 0, "sound", at.Text("soundText"), "Sound", label);
    dialog->TextOnOffSound = label;
    dialog->ButtonMusic = SwitchRow(group->transform(), at, 1, "music", at.Text("musicText"), "Music", label);
    dialog->TextOnOffMusic = label;
    dialog->ButtonVibrate =
        SwitchRow(group->transform(), at, 2, "vibrate", at.Text("vibrateText"), "Vibrate", label);
    dialog->TextOnOffVibrate = label;
    dialog->ButtonClose = MenuWidgets::CloseButton(group->transform(), panelSize, at);
    return dialog->gameObject();
}
}  // namespace

void DialogSettingTemplate::Register() { fw::Templates::Register(kTemplate, BuildSetting); }

}  // namespace fletchwold
