/*
 * Builds the revive dialog: a clock with a countdown in its middle, a message, and two buttons to
 * accept by advertisement or to decline. The clock is a back plate carrying a radially filled
 * picture and the time text, which are handed to the dialog so that it can run them down. Both
 * buttons are stored in fields as well, while the title and message are fixed text.
 */
#include "scenes/dialog_second_chance_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/dialog_second_chance.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Every size, position, font size and caption is in assets/Tunables/dialog_second_chance.json.
fw::GameObject* BuildSecondChance(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogSecondChanceTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    // One number gives both width and height, so the clock stays square, and the plate and its
    // fill have the same size and cover each other exactly.
    const glm::vec2 clockSize(at.Number("clockSize"));
    // Shared by both buttons, which keeps them on one line even though their sizes are set
    // separately.
    const float buttonsY = at.Number("buttonsY");
    auto* dialog = CreateDialogRoot<DialogSecondChance>("DialogSecondChance", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    MenuWidgets::TitleRibbon(panel, panelSize, at, "red", at.Text("title"));

    fw::Image* back = MenuWidgets::Picture("ClockBack", panel, clockSize, at.Vec2("clockPosition"),
                                           "Sprites/UI/SecondChance/clock_back");
    fw::Image* clock = MenuWidgets::Picture("ImageClock", back->transform(), clockSize, {0.0f, 0.0f},
                                            "Sprites/UI/SecondChance/clock_fill");
    // In filled mode the picture can be cut to a sector by its fill amount, which is what lets one
    // sprite show the time left.
    clock->SetType(fw::Image::Type::Filled);
    clock->SetFillMethod(fw::Image::FillMethod::Radial360);
    // The sector grows anticlockwise, so its moving edge runs clockwise, like a clock's hand,
    // while the amount falls.
    clock->SetFillClockwise(false);
    dialog->ImageClock = clock;
    // Added to the plate after the fill, so the digits stay readable on top of it.
    dialog->TextTime = MenuWidgets::Label("TextTime", back->transform(), at.Vec2("timeSize"), {0.0f, 0.0f},
                                          at.Text("timeText"), at.Integer("timeFont"));
    dialog->TextTime->SetBold(true);

    MenuWidgets::Label("TextMessage", panel, at.Vec2("messageSize"), {0.0f, at.Number("messageY")},
                       at.Text("message"), at.Integer("messageFont"), MenuWidgets::Ink());
    dialog->ButtonAds = MenuWidgets::LabelButton("ButtonAds", panel, at.Vec2("adsSize"),
                                                 {at.Number("adsX"), buttonsY}, "green", "");
    MenuWidgets::Picture("Icon", dialog->ButtonAds->transform(), at.Vec2("adsIconSize"),
                         at.Vec2("adsIconPosition"), "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", dialog->ButtonAds->transform(), at.Vec2("adsTextSize"),
                       at.Vec2("adsTextPosition"), at.Text("adsText"), at.Integer("adsTextFont"))
        ->SetBold(true);
    // Unlike the other button, this one gets its caption from LabelButton, which returns the
    // button alone; the text therefore has to be looked up among the children to recolour it.
    dialog->ButtonNo =
        MenuWidgets::LabelButton("ButtonNo", panel, at.Vec2("noSize"), {at.Number("noX"), buttonsY}, "grey",
                                 at.Text("noText"), at.Integer("noFont"));
    // The light grey button takes dark ink; the cream of the coloured buttons fades on it.
    dialog->ButtonNo->GetComponentInChildren<fw::Text>()->SetColor(MenuWidgets::Ink());
    return dialog->gameObject();
}
}  // namespace

void DialogSecondChanceTemplate::Register() { fw::Templates::Register(kTemplate, BuildSecondChance); }

}  // namespace fletchwold
