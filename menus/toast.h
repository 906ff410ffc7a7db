#pragma once
#include <string>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class CanvasGroup;
class Text;
}  // namespace fw

namespace fletchwold {

/// The short message through which the game tells the player of a refused action. One instance; a new
/// message replaces the one on screen and restarts its animation: it stands still for a second, then
/// drifts up 150 units while it fades out over half a second, and closes.
class Toast : public Popup {
  public:
    /// The group whose alpha fades the message out.
    fw::Ref<fw::CanvasGroup> CanvasGroup;
    /// The message label.
    fw::Ref<fw::Text> Text;

    using Popup::Show;
    /// Shows `text` (rich-text tags allowed).
    void Show(const std::string& text);
};

}  // namespace fletchwold
