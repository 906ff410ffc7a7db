#include "scenes/dialog_property_detail_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_property_detail.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"

namespace fletchwold {

namespace {
struct DetailLayout {
    glm::vec2 panelSize{1400.0f, 940.0f};
    glm::vec2 iconPosition{-400.0f, 140.0f};
    float iconSize = 300.0f;
    float infoX = 230.0f;
    glm::vec2 buttonSize{340.0f, 120.0f};
    float buttonsY = -340.0f;
};

fw::Text* Stat(fw::Transform* panel, const DetailLayout& layout, float y, const std::string& caption,
               const std::string& field, const fw::Color& colour) {
    // Inside the stats card (infoX +- 310), the captions 30 units in from its left edge.
    MenuWidgets::Label("Caption" + field, panel, {200.0f, 56.0f}, {layout.infoX - 180.0f, y}, caption, 40,
                       colour, fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    fw::Text* value = MenuWidgets::Label("Text" + field, panel, {300.0f, 56.0f}, {layout.infoX + 70.0f, y},
                                         "", 40, MenuWidgets::Cream(), fw::Text::Alignment::MiddleLeft);
    value->SetBold(true);
    return value;
}

fw::GameObject* BuildDetail(fw::Transform* parent) {
    const DetailLayout layout;
    auto* dialog =
        CreateDialogRoot<DialogPropertyDetail>("DialogPropertyDetail", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {520.0f, 130.0f}, {0.0f, top - 20.0f},
                         "Sprites/UI/Panel/ribbon_gold", true);
    dialog->TextTitle = MenuWidgets::Label("TextTitle", panel, {520.0f, 100.0f}, {0.0f, top - 12.0f}, "", 54,
                                           MenuWidgets::Ink());
    dialog->TextTitle->SetBold(true);

    for (int tier = 0; tier < 4; ++tier) {
        dialog->BkgSprites.push_back(
            fw::Resources::LoadSprite("Sprites/UI/Tiers/tile_" + std::to_string(tier)));
    }
    dialog->ImageIconBkg = MenuWidgets::Picture("ImageIconBkg", panel, glm::vec2(layout.iconSize),
                                                layout.iconPosition, "Sprites/UI/Tiers/tile_0");
    dialog->ImageIcon = MenuWidgets::Picture("ImageIcon", panel, glm::vec2(layout.iconSize * 0.7f),
                                             layout.iconPosition, "Sprites/Icons/Armor/0");
    dialog->ImageStars =
        MenuWidgets::Stars("ImageStars", panel, 6, 50.0f, layout.iconPosition - glm::vec2(0, 200.0f));
    MenuWidgets::Card("LevelBack", panel, {400.0f, 76.0f}, layout.iconPosition - glm::vec2(0, 265.0f));
    dialog->TextLevel = MenuWidgets::Label("TextLevel", panel, {380.0f, 60.0f},
                                           layout.iconPosition - glm::vec2(0, 265.0f), "", 40);
    MenuWidgets::Card("StatsBack", panel, {620.0f, 230.0f}, {layout.infoX, 215.0f});

    dialog->TextHP = Stat(panel, layout, 280.0f, "HP", "HP", fw::Color::FromBytes(0xF0, 0x6A, 0x5A));
    dialog->TextDMG = Stat(panel, layout, 215.0f, "DMG", "DMG", MenuWidgets::Gold());
    dialog->TextMana = Stat(panel, layout, 150.0f, "MANA", "Mana", fw::Color::FromBytes(0x7F, 0xB8, 0xFF));
    // Room for four skills, one of them on two lines.
    MenuWidgets::Card("SkillBack", panel, {640.0f, 270.0f}, {layout.infoX, -40.0f});
    dialog->TextSkill = MenuWidgets::Label("TextSkill", panel, {600.0f, 250.0f}, {layout.infoX, -40.0f}, "",
                                           40, MenuWidgets::Cream(), fw::Text::Alignment::UpperLeft);

    dialog->ButtonEquip = MenuWidgets::LabelButton("ButtonEquip", panel, layout.buttonSize,
                                                   {-400.0f, layout.buttonsY}, "blue", "EQUIP", 42);
    dialog->TextUpgrade =
        MenuWidgets::Label("TextUpgrade", panel, {640.0f, 56.0f}, {layout.infoX, layout.buttonsY + 95.0f},
                           "UPGRADE", 40, MenuWidgets::Ink());
    dialog->TextUpgrade->SetBold(true);
    dialog->ButtonUpgrade = MenuWidgets::LabelButton("ButtonUpgrade", panel, layout.buttonSize,
                                                     {layout.infoX, layout.buttonsY}, "green", "", 42);
    MenuWidgets::Picture("ImageGold", dialog->ButtonUpgrade->transform(), {64.0f, 64.0f}, {-100.0f, 0.0f},
                         "Sprites/UI/Currency/gold");
    dialog->TextPriceUpgrade = MenuWidgets::Label("TextPriceUpgrade", dialog->ButtonUpgrade->transform(),
                                                  {220.0f, 70.0f}, {40.0f, 0.0f}, "", 42);
    dialog->TextPriceUpgrade->SetBold(true);
    dialog->ButtonEvolution = MenuWidgets::LabelButton(
        "ButtonEvolution", panel, layout.buttonSize, {layout.infoX, layout.buttonsY}, "purple", "EVOLVE", 42);
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", panel, 110.0f,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogPropertyDetailTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogPropertyDetail", BuildDetail);
}

}  // namespace fletchwold
