/*
 * Builds the dialog that offers energy two ways, for gems or for an advertisement, and registers
 * the builder under the template's name. The builder makes the root with its dimmer, hangs a panel
 * on it and runs one helper twice, with mirrored x positions, for the two offers. Widgets that the
 * dialog's own code has to reach are stored in its public fields before the root object is
 * returned.
 */
#include "scenes/dialog_more_energy_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/dialog_more_energy.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
/// One of the two offers: energy icon, amount and the button that takes it.
fw::Button* Offer(fw::Transform* panel, const Tunables& at, float x, const std::string& name,
                  const std::string& amount, const std::string& colour, const std::string& currency,
                  const std::string& price) {
    // The card and its button below are both children of the panel, not of each other, so offerY
    // and buttonY are measured from the same origin and the shared x keeps them in one column.
    fw::GameObject* card =
        MenuWidgets::Card(name + "Card", panel, at.Vec2("offerSize"), {x, at.Number("offerY")});
    MenuWidgets::Picture("ImageEnergy", card->transform(), at.Vec2("energyIconSize"),
                         at.Vec2("energyIconPosition"), "Sprites/UI/Currency/energy");
    MenuWidgets::Label("TextValue", card->transform(), at.Vec2("amountSize"), at.Vec2("amountPosition"),
                       amount, at.Integer("amountFont"), MenuWidgets::Gold())
        ->SetBold(true);
    // The button's own caption stays empty because a currency icon and a price label are laid on
    // it as separate children.
    fw::Button* button = MenuWidgets::LabelButton(
        name, panel, at.Vec2("buttonSize"), {x, at.Number("buttonY")}, colour, "", at.Integer("buttonFont"));
    MenuWidgets::Picture("Icon", button->transform(), at.Vec2("currencyIconSize"),
                         at.Vec2("currencyIconPosition"), currency);
    MenuWidgets::Label("TextPrice", button->transform(), at.Vec2("priceSize"), at.Vec2("pricePosition"),
                       price, at.Integer("priceFont"))
        ->SetBold(true);
    return button;
}

// Every size, position, font size and caption is in assets/Tunables/dialog_more_energy.json; the prices
// and amounts are the dialog's rules.
fw::GameObject* BuildMoreEnergy(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogMoreEnergyTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    const float offerX = at.Number("offerX");
    auto* dialog = CreateDialogRoot<DialogMoreEnergy>("DialogMoreEnergy", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    // Panel positions count from its centre, so the top edge is at half the height: a panel 600
    // high gives 300, and a reasonBelowTop of 90 puts the text at y 210.
    const float top = 0.5f * panelSize.y;
    MenuWidgets::TitleRibbon(panel, panelSize, at, "red", at.Text("title"));
    dialog->TextReason = MenuWidgets::Label("TextReason", panel, at.Vec2("reasonSize"),
                                            {0.0f, top - at.Number("reasonBelowTop")}, "",
                                            at.Integer("reasonFont"), fw::Color::FromBytes(0xC8, 0x3A, 0x2E));
    dialog->TextReason->SetBold(true);
    // Here the amount is tunable text while the price comes from the dialog's GemPrice, so the
    // price shown follows the rule; the advertisement offer does the reverse.
    dialog->ButtonGem = Offer(panel, at, -offerX, "ButtonGem", at.Text("gemAmountText"), "blue",
                              "Sprites/UI/Currency/gem", std::to_string(DialogMoreEnergy::GemPrice));
    dialog->ButtonAds =
        Offer(panel, at, offerX, "ButtonAds", "+" + std::to_string(DialogMoreEnergy::AdvertisementEnergy),
              "green", "Sprites/UI/Icons/video", at.Text("adsPriceText"));
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, panelSize, at);
    return dialog->gameObject();
}
}  // namespace

void DialogMoreEnergyTemplate::Register() { fw::Templates::Register(kTemplate, BuildMoreEnergy); }

}  // namespace fletchwold
