#include "scenes/dialog_load_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_load.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
// The sizes, positions, font size and caption are in assets/Tunables/dialog_load.json, in canvas units
// from the screen's centre.
fw::GameObject* BuildDialogLoad(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogLoadTemplate::kTunables);
    // The dimmer covers the whole screen and takes every pointer, so nothing is tapped mid-switch.
    auto* dialog = CreateDialogRoot<DialogLoad>("DialogLoad", parent);
    fw::GameObject* root = dialog->gameObject();

    fw::GameObject* group = CreateStretched("Group", root->transform());
    dialog->Group = fw::UI::RectOf(group);
    fw::GameObject* spinner =
        CreateCentred("Spinner", group->transform(), at.Vec2("spinnerSize"), at.Vec2("spinnerPosition"));
    AddImage(spinner, "Sprites/UI/Loading/spinner", false)->SetRaycastTarget(false);
    fw::GameObject* label =
        CreateCentred("TextLoading", group->transform(), at.Vec2("labelSize"), at.Vec2("labelPosition"));
    AddText(label, at.Text("labelText"), at.Integer("labelFont"), MenuWidgets::Cream())->SetBold(true);
    return root;
}
}  // namespace

void DialogLoadTemplate::Register() { fw::Templates::Register(kTemplate, BuildDialogLoad); }

}  // namespace fletchwold
