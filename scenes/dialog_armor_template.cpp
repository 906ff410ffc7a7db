/*
 * Builds the equipment dialog as one tree of widgets and stores the parts that change later in the
 * fields of its DialogArmor. Two helpers do the repeated work, one for a slot and one for a total,
 * and each turns a row number into a height in its column. The measurements come from a single
 * tunables set, except the tile size, which ArmorItemTemplate owns. Order of creation matters,
 * because later siblings are drawn over earlier ones.
 */
#include "scenes/dialog_armor_template.h"

#include "battle/player_ui.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "menus/armor_item.h"
#include "menus/balance_group.h"
#include "menus/dialog_armor.h"
#include "scenes/armor_item_template.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/player_ui_figure.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
/// An empty slot's frame with the glyph of its kind, and the slot tile over it.
fw::Ref<ArmorItem> Slot(fw::Transform* panel, const Tunables& at, int row, const std::string& name,
                        const std::string& icon) {
    // Row 0 sits at slotTopY and each further row one slotStep lower: with a top of 200 and a step
    // of 210, row 2 lands at -220.
    const glm::vec2 place{at.Number("slotX"),
                          at.Number("slotTopY") - at.Number("slotStep") * static_cast<float>(row)};
    MenuWidgets::Panel(name + "Frame", panel,
                       glm::vec2(ArmorItemTemplate::kSize + at.Number("slotFrameMargin")), place,
                       "Sprites/UI/Panel/inset");
    // The glyph is made after the frame and before the tile, so it shows on the frame and is
    // covered once a tile is shown.
    fw::Image* hint = MenuWidgets::Picture(
        name + "Hint", panel, glm::vec2(ArmorItemTemplate::kSize * at.Number("slotHintScale")), place, icon);
    hint->SetColor({1.0f, 1.0f, 1.0f, at.Number("slotHintAlpha")});
    ArmorItem* slot = MenuWidgets::ItemSlot(name, panel, place);
    // The tile starts hidden, which leaves the glyph visible for an empty slot. ItemSlot's result
    // may be null; the caller's field is then null too.
    if (slot) slot->gameObject()->SetActive(false);
    return slot;
}

/// A total: its caption, its value and its bar.
void Total(fw::Transform* panel, const Tunables& at, int row, const std::string& caption,
           const std::string& field, const std::string& fill, fw::Ref<fw::Text>& text,
           fw::Ref<fw::Slider>& slider) {
    // The three widgets share one height and are placed left and right of statsX, so changing
    // statsX moves the whole column. The finished value and bar go back through the two reference
    // parameters, straight into the dialog's fields.
    const float statsX = at.Number("statsX");
    const float y = at.Number("statsTopY") - at.Number("statsStep") * static_cast<float>(row);
    MenuWidgets::Label("Caption" + field, panel, at.Vec2("statCaptionSize"),
                       {statsX - at.Number("statCaptionBefore"), y}, caption, at.Integer("statFont"),
                       MenuWidgets::Gold(), fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    slider = MenuWidgets::Meter("Slider" + field, panel, at.Vec2("statBarSize"),
                                {statsX + at.Number("statBarAfter"), y}, fill);
    // Made after the bar, so the number stays readable where the two overlap. It reads "0" until
    // the dialog sets it.
    text = MenuWidgets::Label("Text" + field, panel, at.Vec2("statValueSize"),
                              {statsX + at.Number("statValueAfter"), y}, "0", at.Integer("statFont"));
    text->SetBold(true);
}

// Every size, position, font size and caption is in assets/Tunables/dialog_armor.json.
fw::GameObject* BuildArmor(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogArmorTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    auto* dialog = CreateDialogRoot<DialogArmor>("DialogArmor", parent, MenuWidgets::Dimmer());
    // The panel has a zero offset inside the place made for its size, so the positions below are
    // measured from the panel's middle.
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize,
                           {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Frame(*dialog, at.Text("title"));
    fw::Transform* panel = group->transform();
    // The balance hangs from the dialog's root instead of the panel, so moving Group leaves it
    // where it is.
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);

    MenuWidgets::Card("ArcherBack", panel, at.Vec2("archerBackSize"), at.Vec2("archerBackPosition"));
    dialog->PlayerUi = PlayerUIFigure::Build(panel, at.Vec2("archerFeet"), at.Number("archerScale"));
    // The row number alone decides the height; two slots given the same row would lie on top of
    // each other.
    dialog->Armor = Slot(panel, at, 0, "Armor", "Sprites/UI/Icons/equipment");
    dialog->Bow = Slot(panel, at, 1, "Bow", "Sprites/Icons/Bow/0");
    dialog->Ring = Slot(panel, at, 2, "Ring", "Sprites/Icons/Ring/0");
    Total(panel, at, 0, at.Text("hpCaption"), "HP", "red", dialog->TextHP, dialog->SliderHP);
    Total(panel, at, 1, at.Text("damageCaption"), "Damage", "gold", dialog->TextDamage, dialog->SliderDamage);
    Total(panel, at, 2, at.Text("manaCaption"), "Mana", "blue", dialog->TextMana, dialog->SliderMana);

    // A grid cell is exactly one tile, so listSpacing is the whole gap between neighbours, and the
    // list's tiles match those in the slots.
    dialog->PropertyParent =
        MenuWidgets::ScrollGrid("Inventory", panel, at.Vec2("listSize"), at.Vec2("listPosition"),
                                glm::vec2(ArmorItemTemplate::kSize), at.Number("listSpacing"));
    // Under the totals and inside the frame's bottom bar.
    dialog->ButtonAutoEquip = MenuWidgets::LabelButton("ButtonAutoEquip", panel, at.Vec2("autoEquipSize"),
                                                       at.Vec2("autoEquipPosition"), "green",
                                                       at.Text("autoEquipText"), at.Integer("autoEquipFont"));
    const glm::vec2 backInset = at.Vec2("backInset");
    // The inset is measured inwards from the panel's top left corner: a 1600 x 900 panel with an
    // inset of (70, 60) puts the button at (-730, 390) from the middle.
    dialog->ButtonBack = MenuWidgets::IconButton(
        "ButtonBack", panel, at.Number("backSize"),
        {-0.5f * panelSize.x + backInset.x, 0.5f * panelSize.y - backInset.y}, "red", "back");
    return dialog->gameObject();
}
}  // namespace

// The function itself is handed over, so the tunables are looked up when a dialog is built and not
// at registration.
void DialogArmorTemplate::Register() { fw::Templates::Register(kTemplate, BuildArmor); }

}  // namespace fletchwold
