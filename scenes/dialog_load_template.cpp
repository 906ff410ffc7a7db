#include "scenes/dialog_load_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_load.h"
#include "scenes/dialog_root.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The overlay's layout, in canvas units from the screen's centre.
struct DialogLoadLayout {
    glm::vec2 spinnerSize{128.0f, 128.0f};
    glm::vec2 spinnerPosition{0.0f, 40.0f};
    glm::vec2 labelSize{480.0f, 60.0f};
    glm::vec2 labelPosition{0.0f, -70.0f};
    int labelFontSize = 40;
    fw::Color labelColor = fw::Color::FromBytes(0xFF, 0xF1, 0xD0);
};

fw::GameObject* BuildDialogLoad(fw::Transform* parent) {
    const DialogLoadLayout layout;
    // The dimmer covers the whole screen and takes every pointer, so nothing is tapped mid-switch.
    auto* dialog = CreateDialogRoot<DialogLoad>("DialogLoad", parent);
    fw::GameObject* root = dialog->gameObject();

    fw::GameObject* group = CreateStretched("Group", root->transform());
    dialog->Group = fw::UI::RectOf(group);
    fw::GameObject* spinner =
        CreateCentred("Spinner", group->transform(), layout.spinnerSize, layout.spinnerPosition);
    AddImage(spinner, "Sprites/UI/Loading/spinner", false)->SetRaycastTarget(false);
    fw::GameObject* label =
        CreateCentred("TextLoading", group->transform(), layout.labelSize, layout.labelPosition);
    AddText(label, "LOADING...", layout.labelFontSize, layout.labelColor)->SetBold(true);
    return root;
}
}  // namespace

void RegisterDialogLoadTemplate() { fw::Templates::Register("Prefabs/DialogLoad", BuildDialogLoad); }

}  // namespace fletchwold
