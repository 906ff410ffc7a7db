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

namespace fletchwold {

namespace {
struct SecondChanceLayout {
    glm::vec2 panelSize{1120.0f, 900.0f};
    float clockSize = 360.0f;
    glm::vec2 clockPosition{0.0f, 120.0f};
    float messageY = -150.0f;
    float buttonsY = -320.0f;
    glm::vec2 adsSize{500.0f, 140.0f};
    glm::vec2 noSize{360.0f, 120.0f};
    float adsX = 190.0f;
    float noX = -300.0f;
};

fw::GameObject* BuildSecondChance(fw::Transform* parent) {
    const SecondChanceLayout layout;
    auto* dialog = CreateDialogRoot<DialogSecondChance>("DialogSecondChance", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {720.0f, 140.0f}, {0.0f, top - 10.0f},
                         "Sprites/UI/Panel/ribbon_red", true);
    MenuWidgets::Label("TextTitle", panel, {680.0f, 100.0f}, {0.0f, top - 2.0f}, "SECOND CHANCE", 54)
        ->SetBold(true);

    fw::Image* back = MenuWidgets::Picture("ClockBack", panel, glm::vec2(layout.clockSize),
                                           layout.clockPosition, "Sprites/UI/SecondChance/clock_back");
    fw::Image* clock = MenuWidgets::Picture("ImageClock", back->transform(), glm::vec2(layout.clockSize),
                                            {0.0f, 0.0f}, "Sprites/UI/SecondChance/clock_fill");
    clock->SetType(fw::Image::Type::Filled);
    clock->SetFillMethod(fw::Image::FillMethod::Radial360);
    clock->SetFillClockwise(false);
    dialog->ImageClock = clock;
    dialog->TextTime =
        MenuWidgets::Label("TextTime", back->transform(), {200.0f, 160.0f}, {0.0f, 0.0f}, "6", 110);
    dialog->TextTime->SetBold(true);

    MenuWidgets::Label("TextMessage", panel, {1000.0f, 120.0f}, {0.0f, layout.messageY},
                       "Watch a video to get your archer and tower back at full health!", 40,
                       MenuWidgets::Ink());
    dialog->ButtonAds = MenuWidgets::LabelButton("ButtonAds", panel, layout.adsSize,
                                                 {layout.adsX, layout.buttonsY}, "green", "");
    MenuWidgets::Picture("Icon", dialog->ButtonAds->transform(), {90.0f, 90.0f}, {-160.0f, 2.0f},
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", dialog->ButtonAds->transform(), {320.0f, 100.0f}, {50.0f, 0.0f}, "REVIVE", 54)
        ->SetBold(true);
    dialog->ButtonNo = MenuWidgets::LabelButton("ButtonNo", panel, layout.noSize,
                                                {layout.noX, layout.buttonsY}, "grey", "NO, THANKS", 40);
    // The light grey button takes dark ink; the cream of the coloured buttons fades on it.
    dialog->ButtonNo->GetComponentInChildren<fw::Text>()->SetColor(MenuWidgets::Ink());
    return dialog->gameObject();
}
}  // namespace

void DialogSecondChanceTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogSecondChance", BuildSecondChance);
}

}  // namespace fletchwold
