#include "scenes/toast_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/toast.h"
#include "scenes/dialog_root.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The toast's layout: a pill of `panelSize` canvas units with the message inside it. The toast places
/// the pill itself when it shows (its local y), so no position is given here.
struct ToastLayout {
    /// Wide enough for the longest message ("You must select 3 items same type and rank to evolution!")
    /// on one line at a size a landscape phone still reads, and narrower than a 4:3 screen.
    glm::vec2 panelSize{1400.0f, 104.0f};
    glm::vec2 textInset{52.0f, 14.0f};
    int fontSize = 40;
    /// The pill's art is 64 units tall with round ends of 30: it is drawn at this scale so that its ends
    /// stay round at the panel's height.
    float backScale = 104.0f / 64.0f;
    fw::Color textColor = fw::Color::FromBytes(0xFF, 0xF1, 0xD0);
};

fw::GameObject* BuildToast(fw::Transform* parent) {
    const ToastLayout layout;
    // The toast does not darken the screen nor take pointers: its dimmer is designed fully transparent.
    auto* toast = CreateDialogRoot<Toast>("Toast", parent, fw::Color::Clear());
    fw::GameObject* root = toast->gameObject();

    // The panel pops (scale) while the message inside it stands, then drifts and fades (position and
    // alpha): two objects, so the animations of one never stop the other's.
    fw::GameObject* group = CreateStretched("Group", root->transform());
    toast->Group = fw::UI::RectOf(group);
    fw::GameObject* message = CreateCentred("CanvasGroup", group->transform(), layout.panelSize);
    fw::GameObject* back =
        CreateCentred("ImageBack", message->transform(), layout.panelSize / layout.backScale);
    back->transform()->SetLocalScale({layout.backScale, layout.backScale, 1.0f});
    AddImage(back, "Sprites/UI/Toast/back", true)->SetRaycastTarget(false);
    auto* fading = message->AddComponent<fw::CanvasGroup>();
    fading->SetBlocksRaycasts(false);
    fading->SetInteractable(false);
    toast->CanvasGroup = fading;

    fw::GameObject* text = CreateStretched("Text", message->transform());
    fw::UI::RectOf(text)->SetSizeDelta(-2.0f * layout.textInset);
    toast->Text = AddText(text, "", layout.fontSize, layout.textColor);
    return root;
}
}  // namespace

void RegisterToastTemplate() { fw::Templates::Register("Prefabs/Toast", BuildToast); }

}  // namespace fletchwold
