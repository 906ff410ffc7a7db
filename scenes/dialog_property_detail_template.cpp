/*
 * Builds the item detail dialog: the icon with its stars and level on one side, the stats and
 * skills on the other, and the action buttons below. It creates the widgets with placeholder
 * pictures and empty texts and stores them in the dialog's fields, so an item's data can be filled
 * in later without building anything. Positions are chained from a few anchors, iconPosition,
 * infoX and buttonsY, so moving one anchor moves its whole group.
 */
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
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Adds one line of the stats card, a fixed caption and an empty value beside it, and returns the
// value for the caller to store. Both are placed from infoX: with infoX 150, statCaptionBefore 120
// and statValueAfter 20, the caption is at x 30 and the value at x 170. The colour applies to the
// caption alone; values are cream.
fw::Text* Stat(fw::Transform* panel, const Tunables& at, float y, const std::string& caption,
               const std::string& field, const fw::Color& colour) {
    const float infoX = at.Number("infoX");
    // Inside the stats card, the captions a little in from its left edge.
    MenuWidgets::Label("Caption" + field, panel, at.Vec2("statCaptionSize"),
                       {infoX - at.Number("statCaptionBefore"), y}, caption, at.Integer("statFont"), colour,
                       fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    fw::Text* value = MenuWidgets::Label("Text" + field, panel, at.Vec2("statValueSize"),
                                         {infoX + at.Number("statValueAfter"), y}, "", at.Integer("statFont"),
                                         MenuWidgets::Cream(), fw::Text::Alignment::MiddleLeft);
    value->SetBold(true);
    return value;
}

// Every size, position, font size and caption is in assets/Tunables/dialog_property_detail.json.
fw::GameObject* BuildDetail(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogPropertyDetailTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    const glm::vec2 iconPosition = at.Vec2("iconPosition");
    const float iconSize = at.Number("iconSize");
    const float infoX = at.Number("infoX");
    const glm::vec2 buttonSize = at.Vec2("buttonSize");
    const float buttonsY = at.Number("buttonsY");
    const int buttonFont = at.Integer("buttonFont");
    auto* dialog =
        CreateDialogRoot<DialogPropertyDetail>("DialogPropertyDetail", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    dialog->TextTitle = MenuWidgets::TitleRibbon(panel, panelSize, at, "gold", "");

    // The index in BkgSprites is the tier, because the sprites are added in order from tile_0 to
    // tile_3.
    for (int tier = 0; tier < 4; ++tier) {
        dialog->BkgSprites.push_back(
            fw::Resources::LoadSprite("Sprites/UI/Tiers/tile_" + std::to_string(tier)));
    }
    dialog->ImageIconBkg = MenuWidgets::Picture("ImageIconBkg", panel, glm::vec2(iconSize), iconPosition,
                                                "Sprites/UI/Tiers/tile_0");
    dialog->ImageIcon = MenuWidgets::Picture("ImageIcon", panel, glm::vec2(iconSize * at.Number("iconScale")),
                                             iconPosition, "Sprites/Icons/Armor/0");
    // Heights grow upwards, so a distance below the icon is subtracted: an icon at y 60 with
    // starsBelowIcon 80 puts the stars at y -20.
    dialog->ImageStars =
        MenuWidgets::Stars("ImageStars", panel, at.Integer("starCount"), at.Number("starSize"),
                           iconPosition - glm::vec2(0, at.Number("starsBelowIcon")));
    // Used for both the plate and the text on it, so the two cannot drift apart.
    const glm::vec2 levelPosition = iconPosition - glm::vec2(0, at.Number("levelBelowIcon"));
    MenuWidgets::Card("LevelBack", panel, at.Vec2("levelBackSize"), levelPosition);
    dialog->TextLevel = MenuWidgets::Label("TextLevel", panel, at.Vec2("levelSize"), levelPosition, "",
                                           at.Integer("levelFont"));
    MenuWidgets::Card("StatsBack", panel, at.Vec2("statsBackSize"), {infoX, at.Number("statsBackY")});

    dialog->TextHP =
        Stat(panel, at, at.Number("hpY"), at.Text("hpCaption"), "HP", fw::Color::FromBytes(0xF0, 0x6A, 0x5A));
    dialog->TextDMG =
        Stat(panel, at, at.Number("damageY"), at.Text("damageCaption"), "DMG", MenuWidgets::Gold());
    dialog->TextMana = Stat(panel, at, at.Number("manaY"), at.Text("manaCaption"), "Mana",
                            fw::Color::FromBytes(0x7F, 0xB8, 0xFF));
    // Room for four skills, one of them on two lines.
    const glm::vec2 skillPosition{infoX, at.Number("skillY")};
    // The skill plate is added before its text and at the same position; the text is aligned to
    // the upper left, so it grows downwards from the top as lines are added.
    MenuWidgets::Card("SkillBack", panel, at.Vec2("skillBackSize"), skillPosition);
    dialog->TextSkill =
        MenuWidgets::Label("TextSkill", panel, at.Vec2("skillSize"), skillPosition, "",
                           at.Integer("skillFont"), MenuWidgets::Cream(), fw::Text::Alignment::UpperLeft);

    dialog->ButtonEquip =
        MenuWidgets::LabelButton("ButtonEquip", panel, buttonSize, {at.Number("equipX"), buttonsY}, "blue",
                                 at.Text("equipText"), buttonFont);
    // Hangs on the panel and not on the upgrade button, so hiding that button does not hide this
    // text; the dialog has its own field for it.
    dialog->TextUpgrade =
        MenuWidgets::Label("TextUpgrade", panel, at.Vec2("upgradeTextSize"),
                           {infoX, buttonsY + at.Number("upgradeTextAboveButtons")}, at.Text("upgradeText"),
                           at.Integer("upgradeTextFont"), MenuWidgets::Ink());
    dialog->TextUpgrade->SetBold(true);
    // Its caption is empty because a gold icon and a price label are laid on it as children, and
    // these move and hide with the button.
    dialog->ButtonUpgrade = MenuWidgets::LabelButton("ButtonUpgrade", panel, buttonSize, {infoX, buttonsY},
                                                     "green", "", buttonFont);
    MenuWidgets::Picture("ImageGold", dialog->ButtonUpgrade->transform(), at.Vec2("goldIconSize"),
                         at.Vec2("goldIconPosition"), "Sprites/UI/Currency/gold");
    dialog->TextPriceUpgrade =
        MenuWidgets::Label("TextPriceUpgrade", dialog->ButtonUpgrade->transform(), at.Vec2("priceSize"),
                           at.Vec2("pricePosition"), "", buttonFont);
    dialog->TextPriceUpgrade->SetBold(true);
    // Takes exactly the same place and size as ButtonUpgrade. Both are left active here, so
    // whichever does not apply to the item has to be hidden or it overlaps the other.
    dialog->ButtonEvolution = MenuWidgets::LabelButton(
        "ButtonEvolution", panel, buttonSize, {infoX, buttonsY}, "purple", at.Text("evolveText"), buttonFont);
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, panelSize, at);
    return dialog->gameObject();
}
}  // namespace

void DialogPropertyDetailTemplate::Register() { fw::Templates::Register(kTemplate, BuildDetail); }

}  // namespace fletchwold
