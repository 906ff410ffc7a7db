/*
 * Builds the crafting dialog and the four spinning orb effects, all measured from one tunables
 * set. The dialog and the orbs are tied together by path: the dialog holds a list of orb paths,
 * and registration puts a builder behind each of the same paths. Slots for the chosen item, the
 * materials and the result come from one helper and start hidden, leaving only their frames. The
 * parts that change later are stored in the fields of DialogCraft.
 */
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
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
// Used both for registering the orbs and for filling the dialog's list, so the two cannot drift
// apart. Tier 2 gives "Prefabs/Effect/Orb2".
std::string OrbPath(int tier) { return "Prefabs/Effect/Orb" + std::to_string(tier); }

fw::GameObject* BuildOrb(fw::Transform* parent, int tier) {
    const Tunables& at = Tunables::Of(DialogCraftTemplate::kTunables);
    fw::GameObject* orb = CreateCentred("Orb", parent, glm::vec2(at.Number("orbSize")));
    // The orb takes no pointer, so it does not block the widgets it is shown over.
    AddImage(orb, "Sprites/Effects/orb_" + std::to_string(tier), false)->SetRaycastTarget(false);
    orb->AddComponent<RotateObject>()->Speed = at.Number("orbSpeed");
    return orb;
}

fw::Ref<ArmorItem> Slot(fw::Transform* panel, const std::string& name, const glm::vec2& place,
                        float frameSize) {
    // The frame is a separate object made before the tile, so it stays visible while the tile is
    // hidden and lies behind it when shown.
    MenuWidgets::Panel(name + "Frame", panel, glm::vec2(frameSize), place, "Sprites/UI/Panel/inset");
    ArmorItem* slot = MenuWidgets::ItemSlot(name, panel, place);
    if (slot) {
        slot->gameObject()->SetActive(false);
        // The info button is switched off on its own object, so showing the tile again does not by
        // itself bring the button back.
        if (slot->ButtonInfo) slot->ButtonInfo->gameObject()->SetActive(false);
    }
    return slot;
}

// Every size, position, speed, font size and caption is in assets/Tunables/dialog_craft.json.
fw::GameObject* BuildCraft(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogCraftTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    const glm::vec2 chosenPosition = at.Vec2("chosenPosition");
    // The result stands right of the materials with the arrow in the gap between their frames.
    const glm::vec2 resultPosition = at.Vec2("resultPosition");
    // One frame size serves the slots and the placeholder, which therefore covers the result's
    // frame exactly.
    const float frameSize = ArmorItemTemplate::kSize + at.Number("slotFrameMargin");
    auto* dialog = CreateDialogRoot<DialogCraft>("DialogCraft", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize,
                           {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Frame(*dialog, at.Text("title"));
    fw::Transform* panel = group->transform();
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    // The index in the list is the tier. The count must match the loop in Register, or a path here
    // would have no template behind it.
    for (int tier = 0; tier < 4; ++tier) dialog->OrbEffects.push_back(OrbPath(tier));

    dialog->PropertyParent =
        MenuWidgets::ScrollGrid("Inventory", panel, at.Vec2("listSize"), at.Vec2("listPosition"),
                                glm::vec2(ArmorItemTemplate::kSize), at.Number("listSpacing"));
    dialog->ArmorCraft = Slot(panel, "ArmorCraft", chosenPosition, frameSize);
    const float materialStep = at.Number("materialStep");
    const float materialsY = at.Number("materialsY");
    for (int i = 0; i < DialogCraft::MaterialCount; ++i) {
        // Subtracting 1 centres three materials under the chosen item's x: with x at -100 and a
        // step of 200 they stand at -300, -100 and 100. Another MaterialCount would need a
        // different middle.
        const glm::vec2 place{chosenPosition.x + materialStep * static_cast<float>(i - 1), materialsY};
        dialog->ArmorMaterial[i] = Slot(panel, "ArmorMaterial[" + std::to_string(i) + "]", place, frameSize);
    }
    // The height is taken from the result's position, so the arrow stays level with the result
    // when that is moved; only its x is tuned separately.
    MenuWidgets::Picture("Arrow", panel, at.Vec2("arrowSize"), {at.Number("arrowX"), resultPosition.y},
                         "Sprites/UI/Icons/next");
    // The placeholder comes after the result's slot, whose frame would otherwise cover it; the two are
    // never shown together.
    dialog->ArmorResult = Slot(panel, "ArmorResult", resultPosition, frameSize);
    fw::GameObject* unknown =
        MenuWidgets::Panel("GoUnknow", panel, glm::vec2(frameSize), resultPosition, "Sprites/UI/Panel/inset");
    MenuWidgets::Label("Mark", unknown->transform(), at.Vec2("markSize"), {0.0f, 0.0f}, at.Text("markText"),
                       at.Integer("markFont"), MenuWidgets::Ink())
        ->SetBold(true);
    // The placeholder is left showing while the result's tile starts hidden, so a new dialog opens
    // with an unknown result.
    dialog->GoUnknow = unknown;

    dialog->TextDetail =
        MenuWidgets::Label("TextDetail", panel, at.Vec2("detailSize"), at.Vec2("detailPosition"),
                           at.Text("detail"), at.Integer("detailFont"));
    // The button's own text stays empty because the caption, the gem and the price are separate
    // children, which lets the price change without touching the rest.
    dialog->ButtonCraft =
        MenuWidgets::LabelButton("ButtonCraft", panel, at.Vec2("craftSize"), at.Vec2("craftPosition"),
                                 "purple", "", at.Integer("craftFont"));
    // The group covers the button and its children, so one alpha fades the face, caption, gem and
    // price together. No field keeps it; code that needs it must get it from the button's object.
    dialog->ButtonCraft->gameObject()->AddComponent<fw::CanvasGroup>();
    MenuWidgets::Label("Caption", dialog->ButtonCraft->transform(), at.Vec2("craftCaptionSize"),
                       at.Vec2("craftCaptionPosition"), at.Text("craftCaption"),
                       at.Integer("craftCaptionFont"))
        ->SetBold(true);
    MenuWidgets::Picture("ImageGem", dialog->ButtonCraft->transform(), at.Vec2("gemIconSize"),
                         at.Vec2("gemIconPosition"), "Sprites/UI/Currency/gem");
    dialog->TextPrice =
        MenuWidgets::Label("TextPrice", dialog->ButtonCraft->transform(), at.Vec2("priceSize"),
                           at.Vec2("pricePosition"), "", at.Integer("priceFont"));
    dialog->TextPrice->SetBold(true);
    const glm::vec2 backInset = at.Vec2("backInset");
    // Half the panel's size leads from the middle to its top left corner, and the inset then
    // brings the button back inside. A larger inset moves it further right and down.
    dialog->ButtonBack = MenuWidgets::IconButton(
        "ButtonBack", panel, at.Number("backSize"),
        {-0.5f * panelSize.x + backInset.x, 0.5f * panelSize.y - backInset.y}, "red", "back");
    return dialog->gameObject();
}
}  // namespace

void DialogCraftTemplate::Register() {
    fw::Templates::Register(kTemplate, BuildCraft);
    for (int tier = 0; tier < 4; ++tier) {
        // The tier is captured by value because the builder runs after the loop variable is gone;
        // a reference would dangle.
        fw::Templates::Register(OrbPath(tier),
                                [tier](fw::Transform* parent) { return BuildOrb(parent, tier); });
    }
}

}  // namespace fletchwold
