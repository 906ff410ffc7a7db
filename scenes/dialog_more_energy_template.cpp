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

namespace fletchwold {

namespace {
struct MoreEnergyLayout {
    glm::vec2 panelSize{1100.0f, 760.0f};
    glm::vec2 offerSize{420.0f, 360.0f};
    float offerX = 240.0f;
    glm::vec2 buttonSize{340.0f, 110.0f};
};

/// One of the two offers: energy icon, amount and the button that takes it.
fw::Button* Offer(fw::Transform* panel, const MoreEnergyLayout& layout, float x, const std::string& name,
                  const std::string& amount, const std::string& colour, const std::string& currency,
                  const std::string& price) {
    fw::GameObject* card = MenuWidgets::Card(name + "Card", panel, layout.offerSize, {x, 20.0f});
    MenuWidgets::Picture("ImageEnergy", card->transform(), {140.0f, 140.0f}, {0.0f, 70.0f},
                         "Sprites/UI/Currency/energy");
    MenuWidgets::Label("TextValue", card->transform(), {300.0f, 70.0f}, {0.0f, -40.0f}, amount, 48,
                       MenuWidgets::Gold())
        ->SetBold(true);
    fw::Button* button =
        MenuWidgets::LabelButton(name, panel, layout.buttonSize, {x, -250.0f}, colour, "", 40);
    MenuWidgets::Picture("Icon", button->transform(), {64.0f, 64.0f}, {-80.0f, 0.0f}, currency);
    MenuWidgets::Label("TextPrice", button->transform(), {200.0f, 70.0f}, {40.0f, 0.0f}, price, 40)
        ->SetBold(true);
    return button;
}

fw::GameObject* BuildMoreEnergy(fw::Transform* parent) {
    const MoreEnergyLayout layout;
    auto* dialog = CreateDialogRoot<DialogMoreEnergy>("DialogMoreEnergy", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {620.0f, 130.0f}, {0.0f, top - 20.0f},
                         "Sprites/UI/Panel/ribbon_red", true);
    MenuWidgets::Label("TextTitle", panel, {620.0f, 100.0f}, {0.0f, top - 12.0f}, "MORE ENERGY", 50)
        ->SetBold(true);
    dialog->TextReason = MenuWidgets::Label("TextReason", panel, {700.0f, 60.0f}, {0.0f, top - 110.0f}, "",
                                            40, fw::Color::FromBytes(0xC8, 0x3A, 0x2E));
    dialog->TextReason->SetBold(true);
    dialog->ButtonGem = Offer(panel, layout, -layout.offerX, "ButtonGem", "FULL 30", "blue",
                              "Sprites/UI/Currency/gem", std::to_string(DialogMoreEnergy::GemPrice));
    dialog->ButtonAds = Offer(panel, layout, layout.offerX, "ButtonAds",
                              "+" + std::to_string(DialogMoreEnergy::AdvertisementEnergy), "green",
                              "Sprites/UI/Icons/video", "FREE");
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", panel, 110.0f,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogMoreEnergyTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogMoreEnergy", BuildMoreEnergy);
}

}  // namespace fletchwold
