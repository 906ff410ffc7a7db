#include "scenes/dialog_offer_template.h"

#include "battle/player_ui.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_offer.h"
#include "presentation/rotate_object.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/player_ui_figure.h"

namespace fletchwold {

namespace {
struct OfferLayout {
    glm::vec2 panelSize{1400.0f, 960.0f};
    glm::vec2 archerFeet{-330.0f, -300.0f};
    float archerScale = 2.8f;
    float itemsX = 300.0f;
    float itemSize = 170.0f;
    glm::vec2 buyPosition{300.0f, -330.0f};
};

fw::GameObject* BuildOffer(fw::Transform* parent) {
    const OfferLayout layout;
    auto* dialog = CreateDialogRoot<DialogOffer>("DialogOffer", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {640.0f, 130.0f}, {0.0f, top - 20.0f},
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextTitle", panel, {640.0f, 100.0f}, {0.0f, top - 12.0f}, "SUPER OFFER", 54,
                       MenuWidgets::Ink())
        ->SetBold(true);
    fw::Image* glow = MenuWidgets::Picture("Glow", panel, {560.0f, 560.0f}, {layout.archerFeet.x, 0.0f},
                                           "Sprites/UI/Tiers/glow_legend");
    glow->gameObject()->AddComponent<RotateObject>()->Speed = 20.0f;
    dialog->PlayerUi = PlayerUIFigure::Build(panel, layout.archerFeet, layout.archerScale);

    MenuWidgets::Label("TextDetail", panel, {700.0f, 120.0f}, {layout.itemsX, 250.0f},
                       "Three legendary items: armor, bow and ring, all 5 stars", 40, MenuWidgets::Ink());
    const char* icons[] = {"Sprites/Icons/Armor/12", "Sprites/Icons/Bow/12", "Sprites/Icons/Ring/12"};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{layout.itemsX + (i - 1) * (layout.itemSize + 30.0f), 40.0f};
        MenuWidgets::Picture("Tile" + std::to_string(i), panel, glm::vec2(layout.itemSize), at,
                             "Sprites/UI/Tiers/tile_3");
        MenuWidgets::Picture("Item" + std::to_string(i), panel, glm::vec2(layout.itemSize * 0.8f), at,
                             icons[i]);
    }
    MenuWidgets::Stars("Stars", panel, 5, 56.0f, {layout.itemsX, -120.0f});
    dialog->ButtonBuy =
        MenuWidgets::LabelButton("ButtonBuy", panel, {420.0f, 130.0f}, layout.buyPosition, "gold", "", 46);
    dialog->TextPrice = MenuWidgets::Label("TextPrice", dialog->ButtonBuy->transform(), {380.0f, 100.0f},
                                           {0.0f, 0.0f}, "", 46, MenuWidgets::Ink());
    dialog->TextPrice->SetBold(true);
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", panel, 110.0f,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogOfferTemplate::Register() { fw::Templates::Register("Prefabs/DialogOffer", BuildOffer); }

}  // namespace fletchwold
