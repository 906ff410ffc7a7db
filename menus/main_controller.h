#pragma once
#include <string>

#include "core/stage_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Image;
class RectTransform;
}  // namespace fw

namespace fletchwold {

class BalanceGroup;
class PlayerUI;

/// The main menu between battles: slides its three panels in when the scene opens, shows the archer in
/// the equipped gear, keeps the equipment and shop badges current and opens the progression dialogs.
class MainController : public StageController {
  public:
    /// The top bar, the bottom bar and the right-hand button column (anchored to the right edge), placed by
    /// anchored position.
    fw::Ref<fw::RectTransform> TopT, BotT, RightT;
    /// The full-screen group; its width pushes the right column out of view.
    fw::Ref<fw::RectTransform> GroupT;
    fw::Ref<fw::Button> ButtonCamPaign, Button2Players, ButtonShop, ButtonArmor, ButtonArmor2, ButtonTower,
        ButtonCraft, ButtonOffer, ButtonSetting;
    /// Two decorations that rock back and forth.
    fw::Ref<fw::Image> ImageWing1, ImageWing2;
    fw::Ref<fletchwold::PlayerUI> PlayerUI;
    fw::Ref<fletchwold::BalanceGroup> BalanceGroup;
    fw::Ref<fw::Image> ImageWarningArcher, ImageWarningShop;

    /// The main menu of the loaded scenes, or null when the menu scene is not loaded.
    static MainController* Current();

    void OnStageOpen() override;
    /// Refreshes the balance bar.
    void InitInfo();
    /// Slides the menu out and opens the battle, when at least 3 energy is left (the stage-start dialog
    /// pays it). Offered to the scene; nothing calls it.
    void OnPlay();

    std::string TypeName() const override { return "MainController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void AttachButtons();
    void HidePanels();
    float RightHiddenX() const;
    float RightShownX() const;
};

}  // namespace fletchwold
