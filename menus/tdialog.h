#pragma once
#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class RectTransform;
}

namespace fletchwold {

class BalanceGroup;

/// A dialog in a frame: four border pieces, parked outside the panel when the dialog opens, close in
/// on it from all sides while the panel stays at full size. Carries the currency bar shown on it.
class TDialog : public Popup {
  public:
    /// The frame's border pieces, anchored inside the panel.
    fw::Ref<fw::RectTransform> LeftT;
    fw::Ref<fw::RectTransform> RightT;
    fw::Ref<fw::RectTransform> BotT;
    fw::Ref<fw::RectTransform> TopT;
    /// The currency bar on the dialog.
    fw::Ref<fletchwold::BalanceGroup> BalanceGroup;

    /// Parks the frame pieces outside the panel, opens as every dialog does, and keeps the panel at
    /// full size (a framed dialog does not pop).
    void Show() override;
    /// Refreshes the currency bar, so balances changed while the dialog opened are shown.
    void OnShowComplete() override;

  protected:
    /// The dimmer fade-in, and the four pieces sliding into place over 0.3 s of game time.
    void ShowEffect() override;
};

}  // namespace fletchwold
