#include "scenes/dialog_open_chest_template.h"

#include <array>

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

namespace fletchwold {

namespace {
struct OpenChestLayout {
    glm::vec2 chestSize{400.0f, 360.0f};
    glm::vec2 chestPosition{0.0f, 200.0f};
    float prizesY = -230.0f;
    float prizeStep = 260.0f;
    /// The places of the five cards, in steps from the centre: the three of a common chest stand in the
    /// middle, the other two chests' fourth and fifth cards outside them.
    std::array<float, 5> prizeSlots{-1.0f, 0.0f, 1.0f, -2.0f, 2.0f};
    glm::vec2 closePosition{0.0f, -500.0f};
};

fw::GameObject* BuildOpenChest(fw::Transform* parent) {
    const OpenChestLayout layout;
    auto* dialog = CreateDialogRoot<DialogOpenChest>("DialogOpenChest", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = fw::UI::CreateObject("Group", dialog->transform());
    fw::UI::RectOf(group)->SetSizeDelta({1600.0f, 1200.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    fw::Image* rays = MenuWidgets::Picture("Rays", panel, {760.0f, 760.0f}, layout.chestPosition,
                                           "Sprites/UI/Tiers/glow_legend");
    rays->gameObject()->AddComponent<RotateObject>()->Speed = 25.0f;
    for (const char* box : {"common_open", "rare_open", "legend_open"}) {
        dialog->BoxSprites.push_back(fw::Resources::LoadSprite(std::string("Sprites/UI/Chest/") + box));
    }
    dialog->ImageChest = MenuWidgets::Picture("ImageChest", panel, layout.chestSize, layout.chestPosition,
                                              "Sprites/UI/Chest/common_open");
    // The prize cards are the spin's own tiles.
    for (int i = 0; i < 5; ++i) {
        fw::GameObject* tile = fw::Instantiate("Prefabs/SpinItem", panel);
        if (!tile) break;
        tile->SetName("SpinItems[" + std::to_string(i) + "]");
        if (auto* rect = fw::UI::RectOf(tile)) {
            rect->SetAnchoredPosition({layout.prizeStep * layout.prizeSlots[i], layout.prizesY});
        }
        tile->SetActive(false);
        dialog->SpinItems.emplace_back(tile->GetComponent<SpinItem>());
    }
    dialog->ButtonClose = MenuWidgets::LabelButton("ButtonClose", panel, {380.0f, 120.0f},
                                                   layout.closePosition, "green", "COLLECT", 46);
    return dialog->gameObject();
}
}  // namespace

void DialogOpenChestTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogOpenChest", BuildOpenChest);
}

}  // namespace fletchwold
