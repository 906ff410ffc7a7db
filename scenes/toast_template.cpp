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
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The pill's art is 64 units tall with round ends of 30: it is drawn scaled to the panel's height so
/// that its ends stay round.
constexpr float kBackArtHeight = 64.0f;

// The sizes and font size are in assets/Tunables/toast.json. The panel is wide enough for the longest
// message ("You must select 3 items same type and rank to evolution!") on one line at a size a landscape
// phone still reads, and narrower than a 4:3 screen. The toast places the pill itself when it shows (its
// local y), so no position is given.
fw::GameObject* BuildToast(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(kToastTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    // A panel of no height (its file unreadable) draws no pill rather than dividing by zero.
    const float backScale = panelSize.y / kBackArtHeight;
    // The toast does not darken the screen nor take pointers: its dimmer is designed fully transparent.
    auto* toast = CreateDialogRoot<Toast>("Toast", parent, fw::Color::Clear());
    fw::GameObject* root = toast->gameObject();

    // The panel pops (scale) while the message inside it stands, then drifts and fades (position and
    // alpha): two objects, so the animations of one never stop the other's.
    fw::GameObject* group = CreateStretched("Group", root->transform());
    toast->Group = fw::UI::RectOf(group);
    fw::GameObject* message = CreateCentred("CanvasGroup", group->transform(), panelSize);
    fw::GameObject* back = CreateCentred("ImageBack", message->transform(),
                                         backScale > 0.0f ? panelSize / backScale : glm::vec2(0.0f));
    back->transform()->SetLocalScale({backScale, backScale, 1.0f});
    AddImage(back, "Sprites/UI/Toast/back", true)->SetRaycastTarget(false);
    auto* fading = message->AddComponent<fw::CanvasGroup>();
    fading->SetBlocksRaycasts(false);
    fading->SetInteractable(false);
    toast->CanvasGroup = fading;

    fw::GameObject* text = CreateStretched("Text", message->transform());
    fw::UI::RectOf(text)->SetSizeDelta(-2.0f * at.Vec2("textInset"));
    toast->Text = AddText(text, "", at.Integer("font"), MenuWidgets::Cream());
    return root;
}
}  // namespace

void RegisterToastTemplate() { fw::Templates::Register("Prefabs/Toast", BuildToast); }

}  // namespace fletchwold
