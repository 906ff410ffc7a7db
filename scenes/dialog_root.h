#pragma once
#include <string>

#include "engine/object/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "scenes/ui_builder.h"

namespace fw {
class Transform;
}

namespace fletchwold {

/// The sprite of every dialog's dimmer: a flat dark veil, tinted per template.
inline constexpr const char* kDimmerSprite = "Sprites/UI/Loading/overlay";

/// The start of a dialog template: a full-screen object named `name` carrying the dialog class T (a
/// Popup) and, as its first child, the dimmer `BackgroundBlur` tinted `dimmer` and linked to the
/// dialog. The dimmer takes pointers (so nothing behind the dialog can be tapped) unless `dimmer` is
/// fully transparent. The panel (`Group`) is the template's own.
template <class T>
T* CreateDialogRoot(const std::string& name, fw::Transform* parent,
                    const fw::Color& dimmer = fw::Color::White()) {
    fw::GameObject* root = CreateStretched(name, parent);
    T* dialog = root->AddComponent<T>();
    fw::Image* blur =
        AddImage(CreateStretched("BackgroundBlur", root->transform()), kDimmerSprite, true, dimmer);
    blur->SetRaycastTarget(dimmer.a > 0.0f);
    dialog->BackgroundBlur = blur;
    return dialog;
}

}  // namespace fletchwold
