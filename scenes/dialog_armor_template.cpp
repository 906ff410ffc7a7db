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

namespace fletchwold {

namespace {
struct ArmorLayout {
    glm::vec2 panelSize{2140.0f, 1120.0f};
    glm::vec2 archerBack{480.0f, 600.0f};
    glm::vec2 archerBackPosition{-770.0f, 120.0f};
    glm::vec2 archerFeet{-770.0f, -140.0f};
    float archerScale = 2.3f;
    float slotX = -390.0f;
    float slotTopY = 300.0f;
    float slotStep = 210.0f;
    float statsX = -700.0f;
    float statsTopY = -228.0f;
    float statsStep = 60.0f;
    /// Under the totals and inside the frame's bottom bar (the panel's inner edge is at -490).
    glm::vec2 autoEquipSize{340.0f, 96.0f};
    glm::vec2 autoEquipPosition{-700.0f, -430.0f};
    glm::vec2 listSize{1180.0f, 860.0f};
    glm::vec2 listPosition{420.0f, -30.0f};
    float listSpacing = 20.0f;
};

/// An empty slot's frame with the glyph of its kind, and the slot tile over it.
fw::Ref<ArmorItem> Slot(fw::Transform* panel, const ArmorLayout& layout, int row, const std::string& name,
                        const std::string& icon) {
    const glm::vec2 at{layout.slotX, layout.slotTopY - layout.slotStep * static_cast<float>(row)};
    MenuWidgets::Panel(name + "Frame", panel, glm::vec2(ArmorItemTemplate::kSize + 16.0f), at,
                       "Sprites/UI/Panel/inset");
    fw::Image* hint =
        MenuWidgets::Picture(name + "Hint", panel, glm::vec2(ArmorItemTemplate::kSize * 0.6f), at, icon);
    hint->SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    ArmorItem* slot = MenuWidgets::ItemSlot(name, panel, at);
    if (slot) slot->gameObject()->SetActive(false);
    return slot;
}

/// A total: its caption, its value and its bar.
void Total(fw::Transform* panel, const ArmorLayout& layout, int row, const std::string& caption,
           const std::string& field, const std::string& fill, fw::Ref<fw::Text>& text,
           fw::Ref<fw::Slider>& slider) {
    const float y = layout.statsTopY - layout.statsStep * static_cast<float>(row);
    MenuWidgets::Label("Caption" + field, panel, {140.0f, 54.0f}, {layout.statsX - 200.0f, y}, caption, 40,
                       MenuWidgets::Gold(), fw::Text::Alignment::MiddleLeft)
        ->SetBold(true);
    slider = MenuWidgets::Meter("Slider" + field, panel, {300.0f, 34.0f}, {layout.statsX + 20.0f, y}, fill);
    text = MenuWidgets::Label("Text" + field, panel, {130.0f, 54.0f}, {layout.statsX + 250.0f, y}, "0", 40);
    text->SetBold(true);
}

fw::GameObject* BuildArmor(fw::Transform* parent) {
    const ArmorLayout layout;
    auto* dialog = CreateDialogRoot<DialogArmor>("DialogArmor", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Frame(*dialog, "EQUIPMENT");
    fw::Transform* panel = group->transform();
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);

    MenuWidgets::Card("ArcherBack", panel, layout.archerBack, layout.archerBackPosition);
    dialog->PlayerUi = PlayerUIFigure::Build(panel, layout.archerFeet, layout.archerScale);
    dialog->Armor = Slot(panel, layout, 0, "Armor", "Sprites/UI/Icons/equipment");
    dialog->Bow = Slot(panel, layout, 1, "Bow", "Sprites/Icons/Bow/0");
    dialog->Ring = Slot(panel, layout, 2, "Ring", "Sprites/Icons/Ring/0");
    Total(panel, layout, 0, "HP", "HP", "red", dialog->TextHP, dialog->SliderHP);
    Total(panel, layout, 1, "DMG", "Damage", "gold", dialog->TextDamage, dialog->SliderDamage);
    Total(panel, layout, 2, "MANA", "Mana", "blue", dialog->TextMana, dialog->SliderMana);

    dialog->PropertyParent = MenuWidgets::ScrollGrid("Inventory", panel, layout.listSize, layout.listPosition,
                                                     glm::vec2(ArmorItemTemplate::kSize), layout.listSpacing);
    dialog->ButtonAutoEquip = MenuWidgets::LabelButton("ButtonAutoEquip", panel, layout.autoEquipSize,
                                                       layout.autoEquipPosition, "green", "AUTO EQUIP", 40);
    dialog->ButtonBack = MenuWidgets::IconButton(
        "ButtonBack", panel, 110.0f, {-0.5f * layout.panelSize.x + 80.0f, 0.5f * layout.panelSize.y - 70.0f},
        "red", "back");
    return dialog->gameObject();
}
}  // namespace

void DialogArmorTemplate::Register() { fw::Templates::Register("Prefabs/DialogArmor", BuildArmor); }

}  // namespace fletchwold
