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
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct SettingLayout {
    glm::vec2 panelSize{900.0f, 820.0f};
    float firstRowY = 140.0f;
    float rowStep = 170.0f;
    glm::vec2 switchSize{200.0f, 98.0f};
};

/// One row: the glyph, the caption, the switch and its ON/OFF label.
fw::Button* SwitchRow(fw::Transform* group, const SettingLayout& layout, int row, const std::string& glyph,
                      const std::string& caption, const std::string& field, fw::Text*& onOff) {
    const float y = layout.firstRowY - layout.rowStep * static_cast<float>(row);
    fw::Image* plate = MenuWidgets::Picture("Icon" + field, group, {100.0f, 100.0f}, {-330.0f, y},
                                            "Sprites/UI/Button/round_blue");
    MenuWidgets::Picture("Glyph", plate->transform(), {62.0f, 62.0f}, {0.0f, 0.0f},
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Caption" + field, group, {300.0f, 80.0f}, {-120.0f, y}, caption, 44,
                       MenuWidgets::Ink(), fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    fw::GameObject* object = CreateCentred("Button" + field, group, layout.switchSize, {200.0f, y});
    fw::Image* picture = AddImage(object, "Sprites/UI/Settings/switch_on", false);
    auto* button = object->AddComponent<fw::Button>();
    button->SetTargetGraphic(picture);
    onOff = MenuWidgets::Label("TextOnOff" + field, group, {120.0f, 60.0f}, {360.0f, y}, "ON", 40,
                               MenuWidgets::Ink());
    onOff->SetBold(true);
    return button;
}

fw::GameObject* BuildSetting(fw::Transform* parent) {
    const SettingLayout layout;
    auto* dialog = CreateDialogRoot<DialogSetting>("DialogSetting", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Picture("Ribbon", group->transform(), {560.0f, 130.0f},
                         {0.0f, 0.5f * layout.panelSize.y - 20.0f}, "Sprites/UI/Panel/ribbon_red", true);
    MenuWidgets::Label("TextTitle", group->transform(), {560.0f, 100.0f},
                       {0.0f, 0.5f * layout.panelSize.y - 12.0f}, "SETTINGS", 54)
        ->SetBold(true);
    dialog->OnSprite = fw::Resources::LoadSprite("Sprites/UI/Settings/switch_on");
    dialog->OffSprite = fw::Resources::LoadSprite("Sprites/UI/Settings/switch_off");
    fw::Text* label = nullptr;
    dialog->ButtonSound = SwitchRow(group->transform(), layout, 0, "sound", "SOUND", "Sound", label);
    dialog->TextOnOffSound = label;
    dialog->ButtonMusic = SwitchRow(group->transform(), layout, 1, "music", "MUSIC", "Music", label);
    dialog->TextOnOffMusic = label;
    dialog->ButtonVibrate = SwitchRow(group->transform(), layout, 2, "vibrate", "VIBRATE", "Vibrate", label);
    dialog->TextOnOffVibrate = label;
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", group->transform(), 110.0f,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogSettingTemplate::Register() { fw::Templates::Register("Prefabs/DialogSetting", BuildSetting); }

}  // namespace fletchwold
