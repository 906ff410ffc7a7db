/*
 * Builds the pause dialog with a resume button, an exit button and a line of hint text on a titled
 * panel. One helper makes both buttons, so they share size, icon place and label place and differ
 * in height, colour, text and glyph. The two buttons are stored in the dialog's fields; the title
 * and the hint are fixed text that the dialog gets no pointer to.
 */
#include "scenes/dialog_pause_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_pause.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Makes one button of the column, centred at x 0 with its height given by the caller. The name is
// the object's name, and the glyph is a file name within the icon folder, so "play" loads
// "Sprites/UI/Icons/play".
fw::Button* Choice(const std::string& name, fw::Transform* panel, const Tunables& at, float y,
                   const std::string& colour, const std::string& label, const std::string& glyph) {
    // The built-in caption stays empty, since the label is added below with its own place and can
    // stand beside the icon instead of in the middle.
    fw::Button* button = MenuWidgets::LabelButton(name, panel, at.Vec2("buttonSize"), {0.0f, y}, colour, "");
    MenuWidgets::Picture("Icon", button->transform(), at.Vec2("iconSize"), at.Vec2("iconPosition"),
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Text", button->transform(), at.Vec2("labelSize"), at.Vec2("labelPosition"), label,
                       at.Integer("labelFont"))
        ->SetBold(true);
    return button;
}

// Every size, position, font size and caption is in assets/Tunables/dialog_pause.json.
fw::GameObject* BuildPause(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogPauseTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    auto* dialog = CreateDialogRoot<DialogPause>("DialogPause", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    MenuWidgets::TitleRibbon(panel, panelSize, at, "gold", at.Text("title"));
    dialog->ButtonResume =
        Choice("ButtonResume", panel, at, at.Number("resumeY"), "green", at.Text("resumeText"), "play");
    dialog->ButtonExit =
        Choice("ButtonExit", panel, at, at.Number("exitY"), "red", at.Text("exitText"), "home");
    MenuWidgets::Label("TextHint", panel, at.Vec2("hintSize"), {0.0f, at.Number("hintY")}, at.Text("hint"),
                       at.Integer("hintFont"), MenuWidgets::Ink());
    return dialog->gameObject();
}
}  // namespace

void DialogPauseTemplate::Register() { fw::Templates::Register(kTemplate, BuildPause); }

}  // namespace fletchwold
