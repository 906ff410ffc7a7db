#pragma once
#include <string>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

class PlayerUI;

/// The one-time super offer (three 5-star items) sold through the store; the archer shows the look
/// of the offer's armor and bow.
class DialogOffer : public Popup {
  public:
    fw::Ref<fw::Button> ButtonClose, ButtonBuy;
    fw::Ref<fw::Text> TextPrice;
    fw::Ref<fletchwold::PlayerUI> PlayerUi;

    void Show() override;

    std::string TypeName() const override { return "DialogOffer"; }

  protected:
    void Awake() override;
};

}  // namespace fletchwold
