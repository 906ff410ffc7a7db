/*
 * Builds the chest opening dialog: turning rays, the chest picture, five hidden prize cards and a
 * close button. The prize cards are instances of another template, so that template has to be
 * registered before this builder runs. The dialog receives the open chest sprites and the cards as
 * lists, in the order in which they are added here.
 */
#include "scenes/dialog_open_chest_template.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_open_chest.h"
#include "menus/spin_item.h"
#include "presentation/rotate_object.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Every size, position, speed, font size and caption is in assets/Tunables/dialog_open_chest.json.
fw::GameObject* BuildOpenChest(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogOpenChestTemplate::kTunables);
    const glm::vec2 chestPosition = at.Vec2("chestPosition");
    const float prizesY = at.Number("prizesY");
    const float prizeStep = at.Number("prizeStep");
    /// The places of the five cards, in steps from the centre: the three of a common chest stand in the
    /// middle, the other two chests' fourth and fifth cards outside them.
    const std::vector<int> prizeSlots = at.Integers("prizeSlots");
    auto* dialog = CreateDialogRoot<DialogOpenChest>("DialogOpenChest", parent, MenuWidgets::Dimmer());
    // The group is a bare sized object with no frame, so the chest and cards stand directly on the
    // dimmer.
    fw::GameObject* group = fw::UI::CreateObject("Group", dialog->transform());
    fw::UI::RectOf(group)->SetSizeDelta(at.Vec2("groupSize"));
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    // Rays and chest share chestPosition, and the rays are added first so that they turn behind
    // the chest.
    fw::Image* rays = MenuWidgets::Picture("Rays", panel, at.Vec2("raysSize"), chestPosition,
                                           "Sprites/UI/Tiers/glow_legend");
    rays->gameObject()->AddComponent<RotateObject>()->Speed = at.Number("raysSpeed");
    // The order fixes the indices in BoxSprites: 0 is common, 1 rare and 2 legend.
    for (const char* box : {"common_open", "rare_open", "legend_open"}) {
        dialog->BoxSprites.push_back(fw::Resources::LoadSprite(std::string("Sprites/UI/Chest/") + box));
    }
    dialog->ImageChest = MenuWidgets::Picture("ImageChest", panel, at.Vec2("chestSize"), chestPosition,
                                              "Sprites/UI/Chest/common_open");
    // The prize cards are the spin's own tiles.
    for (int i = 0; i < 5; ++i) {
        fw::GameObject* tile = fw::Instantiate("Prefabs/SpinItem", panel);
        // If the template yields nothing, the loop ends but the dialog is still completed with its
        // close button; SpinItems then holds just the cards made so far.
        if (!tile) break;
        tile->SetName("SpinItems[" + std::to_string(i) + "]");
        if (auto* rect = fw::UI::RectOf(tile)) {
            // A card without an entry in prizeSlots falls back to slot 0, the centre. With a
            // prizeStep of 200, slot -2 gives x -400 and slot 1 gives x 200.
            const float slot =
                i < static_cast<int>(prizeSlots.size()) ? static_cast<float>(prizeSlots[i]) : 0.0f;
            rect->SetAnchoredPosition({prizeStep * slot, prizesY});
        }
        // Cards start hidden, since a chest may give fewer than five.
        tile->SetActive(false);
        dialog->SpinItems.emplace_back(tile->GetComponent<SpinItem>());
    }
    dialog->ButtonClose =
        MenuWidgets::LabelButton("ButtonClose", panel, at.Vec2("closeSize"), at.Vec2("closePosition"),
                                 "green", at.Text("closeText"), at.Integer("closeFont"));
    return dialog->gameObject();
}
}  // namespace

void DialogOpenChestTemplate::Register() { fw::Templates::Register(kTemplate, BuildOpenChest); }

}  // namespace fletchwold
