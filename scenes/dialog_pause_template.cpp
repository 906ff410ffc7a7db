#include "scenes/dialog_pause_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_pause.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"

namespace fletchwold {

namespace {
struct PauseLayout {
    glm::vec2 panelSize{920.0f, 760.0f};
    glm::vec2 buttonSize{560.0f, 150.0f};
    float resumeY = 60.0f;
    float exitY = -150.0f;
    float hintY = -292.0f;
};

fw::Button* Choice(const std::string& name, fw::Transform* panel, const PauseLayout& layout, float y,
                   const std::string& colour, const std::string& label, const std::string& glyph) {
    fw::Button* button = MenuWidgets::LabelButton(name, panel, layout.buttonSize, {0.0f, y}, colour, "");
    MenuWidgets::Picture("Icon", button->transform(), {86.0f, 86.0f}, {-170.0f, 4.0f},
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Text", button->transform(), {340.0f, 100.0f}, {50.0f, 0.0f}, label, 54)
        ->SetBold(true);
    return button;
}

fw::GameObject* BuildPause(fw::Transform* parent) {
    const PauseLayout layout;
    auto* dialog = CreateDialogRoot<DialogPause>("DialogPause", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {640.0f, 140.0f}, {0.0f, top - 10.0f},
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextTitle", panel, {600.0f, 100.0f}, {0.0f, top - 2.0f}, "PAUSED", 58,
                       MenuWidgets::Ink())
        ->SetBold(true);
    dialog->ButtonResume = Choice("ButtonResume", panel, layout, layout.resumeY, "green", "RESUME", "play");
    dialog->ButtonExit = Choice("ButtonExit", panel, layout, layout.exitY, "red", "HOME", "home");
    MenuWidgets::Label("TextHint", panel, {820.0f, 110.0f}, {0.0f, layout.hintY},
                       "Leaving ends this battle without rewards.", 40, MenuWidgets::Ink());
    return dialog->gameObject();
}
}  // namespace

void DialogPauseTemplate::Register() { fw::Templates::Register("Prefabs/DialogPause", BuildPause); }

}  // namespace fletchwold
