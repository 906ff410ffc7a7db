/*
 * Builds the offer dialog: the archer figure over a turning glow on one side, and the caption,
 * three item tiles, stars and buy button on the other. The builder reads the shared measures
 * first, makes the root and the panel, then adds the children in an order that puts backgrounds
 * before what stands on them. The figure, the buy button, its price label and the close button are
 * handed to the dialog through its fields.
 */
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
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Every size, position, speed, font size and caption is in assets/Tunables/dialog_offer.json; the three
// items are the offer's content.
fw::GameObject* BuildOffer(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogOfferTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    const glm::vec2 archerFeet = at.Vec2("archerFeet");
    const float itemsX = at.Number("itemsX");
    const float itemSize = at.Number("itemSize");
    auto* dialog = CreateDialogRoot<DialogOffer>("DialogOffer", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    MenuWidgets::TitleRibbon(panel, panelSize, at, "gold", at.Text("title"));
    // The glow shares the archer's x but keeps y at 0, so moving archerFeet sideways moves both,
    // while moving it up or down moves the figure alone. It is added before the figure so that it
    // lies behind it.
    fw::Image* glow = MenuWidgets::Picture("Glow", panel, at.Vec2("glowSize"), {archerFeet.x, 0.0f},
                                           "Sprites/UI/Tiers/glow_legend");
    glow->gameObject()->AddComponent<RotateObject>()->Speed = at.Number("glowSpeed");
    dialog->PlayerUi = PlayerUIFigure::Build(panel, archerFeet, at.Number("archerScale"));

    MenuWidgets::Label("TextDetail", panel, at.Vec2("detailSize"), {itemsX, at.Number("detailY")},
                       at.Text("detail"), at.Integer("detailFont"), MenuWidgets::Ink());
    // Listed from left to right; the loop below runs to 3, so its bound has to change along with
    // this list.
    const char* icons[] = {"Sprites/Icons/Armor/12", "Sprites/Icons/Bow/12", "Sprites/Icons/Ring/12"};
    const float itemGap = at.Number("itemGap");
    const float itemsY = at.Number("itemsY");
    const float iconScale = at.Number("itemIconScale");
    for (int i = 0; i < 3; ++i) {
        // The middle tile sits on itemsX and the others one step to each side: with itemsX 150,
        // itemSize 100 and itemGap 20, the centres are 30, 150 and 270.
        const glm::vec2 place{itemsX + (i - 1) * (itemSize + itemGap), itemsY};
        MenuWidgets::Picture("Tile" + std::to_string(i), panel, glm::vec2(itemSize), place,
                             "Sprites/UI/Tiers/tile_3");
        // The icon uses the tile's centre and a fraction of its size, so an iconScale of 0.8 puts
        // an 80 unit icon on a 100 unit tile.
        MenuWidgets::Picture("Item" + std::to_string(i), panel, glm::vec2(itemSize * iconScale), place,
                             icons[i]);
    }
    MenuWidgets::Stars("Stars", panel, at.Integer("starCount"), at.Number("starSize"),
                       {itemsX, at.Number("starsY")});
    dialog->ButtonBuy = MenuWidgets::LabelButton("ButtonBuy", panel, at.Vec2("buySize"),
                                                 at.Vec2("buyPosition"), "gold", "", at.Integer("buyFont"));
    // The price is a child of the button, centred on it, and starts empty for the dialog to fill.
    dialog->TextPrice = MenuWidgets::Label("TextPrice", dialog->ButtonBuy->transform(), at.Vec2("priceSize"),
                                           {0.0f, 0.0f}, "", at.Integer("priceFont"), MenuWidgets::Ink());
    dialog->TextPrice->SetBold(true);
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, panelSize, at);
    return dialog->gameObject();
}
}  // namespace

void DialogOfferTemplate::Register() { fw::Templates::Register(kTemplate, BuildOffer); }

}  // namespace fletchwold
