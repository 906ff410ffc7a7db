#include "scenes/dialog_craft_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/armor_item.h"
#include "menus/balance_group.h"
#include "menus/dialog_craft.h"
#include "presentation/rotate_object.h"
#include "scenes/armor_item_template.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct CraftLayout {
    glm::vec2 panelSize{2140.0f, 1120.0f};
    glm::vec2 listSize{1000.0f, 860.0f};
    glm::vec2 listPosition{-500.0f, -30.0f};
    float listSpacing = 20.0f;
    glm::vec2 chosenPosition{330.0f, 240.0f};
    float materialsY = -10.0f;
    float materialStep = 220.0f;
    /// The result stands right of the materials with the arrow in the gap between their frames.
    glm::vec2 resultPosition{890.0f, 120.0f};
    glm::vec2 arrowSize{100.0f, 100.0f};
    float arrowX = 720.0f;
    glm::vec2 craftPosition{440.0f, -330.0f};
    float orbSize = 150.0f;
};

std::string OrbPath(int tier) { return "Prefabs/Effect/Orb" + std::to_string(tier); }

fw::GameObject* BuildOrb(fw::Transform* parent, int tier) {
    fw::GameObject* orb = CreateCentred("Orb", parent, glm::vec2(CraftLayout{}.orbSize));
    AddImage(orb, "Sprites/Effects/orb_" + std::to_string(tier), false)->SetRaycastTarget(false);
    orb->AddComponent<RotateObject>()->Speed = 180.0f;
    return orb;
}

fw::Ref<ArmorItem> Slot(fw::Transform* panel, const std::string& name, const glm::vec2& at) {
    MenuWidgets::Panel(name + "Frame", panel, glm::vec2(ArmorItemTemplate::kSize + 16.0f), at,
                       "Sprites/UI/Panel/inset");
    ArmorItem* slot = MenuWidgets::ItemSlot(name, panel, at);
    if (slot) {
        slot->gameObject()->SetActive(false);
        if (slot->ButtonInfo) slot->ButtonInfo->gameObject()->SetActive(false);
    }
    return slot;
}

fw::GameObject* BuildCraft(fw::Transform* parent) {
    const CraftLayout layout;
    auto* dialog = CreateDialogRoot<DialogCraft>("DialogCraft", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Frame(*dialog, "EVOLUTION");
    fw::Transform* panel = group->transform();
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    for (int tier = 0; tier < 4; ++tier) dialog->OrbEffects.push_back(OrbPath(tier));

    dialog->PropertyParent = MenuWidgets::ScrollGrid("Inventory", panel, layout.listSize, layout.listPosition,
                                                     glm::vec2(ArmorItemTemplate::kSize), layout.listSpacing);
    dialog->ArmorCraft = Slot(panel, "ArmorCraft", layout.chosenPosition);
    for (int i = 0; i < DialogCraft::MaterialCount; ++i) {
        const glm::vec2 at{layout.chosenPosition.x + layout.materialStep * static_cast<float>(i - 1),
                           layout.materialsY};
        dialog->ArmorMaterial[i] = Slot(panel, "ArmorMaterial[" + std::to_string(i) + "]", at);
    }
    MenuWidgets::Picture("Arrow", panel, layout.arrowSize, {layout.arrowX, layout.resultPosition.y},
                         "Sprites/UI/Icons/next");
    // The placeholder comes after the result's slot, whose frame would otherwise cover it; the two are
    // never shown together.
    dialog->ArmorResult = Slot(panel, "ArmorResult", layout.resultPosition);
    fw::GameObject* unknown =
        MenuWidgets::Panel("GoUnknow", panel, glm::vec2(ArmorItemTemplate::kSize + 16.0f),
                           layout.resultPosition, "Sprites/UI/Panel/inset");
    MenuWidgets::Label("Mark", unknown->transform(), {120.0f, 140.0f}, {0.0f, 0.0f}, "?", 110,
                       MenuWidgets::Ink())
        ->SetBold(true);
    dialog->GoUnknow = unknown;

    dialog->TextDetail =
        MenuWidgets::Label("TextDetail", panel, {900.0f, 110.0f}, {500.0f, -180.0f},
                           "Choose an item, then three items of its type with at least its stars", 40);
    dialog->ButtonCraft = MenuWidgets::LabelButton("ButtonCraft", panel, {420.0f, 130.0f},
                                                   layout.craftPosition, "purple", "", 44);
    dialog->ButtonCraft->gameObject()->AddComponent<fw::CanvasGroup>();
    MenuWidgets::Label("Caption", dialog->ButtonCraft->transform(), {200.0f, 70.0f}, {-80.0f, 0.0f}, "EVOLVE",
                       40)
        ->SetBold(true);
    MenuWidgets::Picture("ImageGem", dialog->ButtonCraft->transform(), {60.0f, 60.0f}, {70.0f, 0.0f},
                         "Sprites/UI/Currency/gem");
    dialog->TextPrice = MenuWidgets::Label("TextPrice", dialog->ButtonCraft->transform(), {100.0f, 70.0f},
                                           {150.0f, 0.0f}, "", 40);
    dialog->TextPrice->SetBold(true);
    dialog->ButtonBack = MenuWidgets::IconButton(
        "ButtonBack", panel, 110.0f, {-0.5f * layout.panelSize.x + 80.0f, 0.5f * layout.panelSize.y - 70.0f},
        "red", "back");
    return dialog->gameObject();
}
}  // namespace

void DialogCraftTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogCraft", BuildCraft);
    for (int tier = 0; tier < 4; ++tier) {
        fw::Templates::Register(OrbPath(tier),
                                [tier](fw::Transform* parent) { return BuildOrb(parent, tier); });
    }
}

}  // namespace fletchwold
