#pragma once
#include <array>
#include <string>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/tdialog.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// The stage-start dialog: a stage's three missions with their targets, stars and gold lines, and the
/// fight button that pays 3 energy and opens the battle of that stage.
class DialogStartGame : public TDialog {
  public:
    /// Energy a battle costs.
    static constexpr int EnergyPerBattle = 3;

    fw::Ref<fw::Button> ButtonExit, ButtonFight;
    /// The gold reward line of each mission; its parent is shown or hidden as a whole.
    std::array<fw::Ref<fw::Text>, 3> TextGoldMission;
    std::array<fw::Ref<fw::Text>, 3> TextMission;
    std::array<fw::Ref<fw::Image>, 3> ImageStarMission;
    fw::Ref<fw::Text> TextMapName;
    fw::SpritePtr StarNormal, StarBlack;

    using TDialog::Show;
    /// Opens the dialog for the global stage index `stage` (0 to 99).
    void Show(int stage);

    std::string TypeName() const override { return "DialogStartGame"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void Exit();
    void Fight();

    int _stage = 0;
};

}  // namespace fletchwold
