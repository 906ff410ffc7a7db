#pragma once
#include <string>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

/// Switches sound effects, music and vibration on and off. Each switch takes effect at once and lives in
/// the saved game's settings, written with the next save.
class DialogSetting : public Popup {
  public:
    fw::Ref<fw::Button> ButtonClose, ButtonSound, ButtonMusic, ButtonVibrate;
    fw::Ref<fw::Text> TextOnOffSound, TextOnOffMusic, TextOnOffVibrate;
    /// The switch picture when on and when off.
    fw::SpritePtr OnSprite, OffSprite;

    void Show() override;

    std::string TypeName() const override { return "DialogSetting"; }

  protected:
    void Awake() override;

  private:
    /// The picture and the label of one switch from its flag.
    void Draw(const fw::Ref<fw::Button>& button, const fw::Ref<fw::Text>& label, bool on) const;
    void DrawAll() const;
};

}  // namespace fletchwold
