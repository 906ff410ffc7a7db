#pragma once
#include <string>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

class BalanceGroup;

/// Refills energy to 30 for 20 gems, or adds 12 for a rewarded advertisement. Opened from the balance
/// bar and whenever a battle cannot start for lack of energy.
class DialogMoreEnergy : public Popup {
  public:
    static constexpr int GemPrice = 20;
    static constexpr int AdvertisementEnergy = 12;

    fw::Ref<fw::Button> ButtonClose, ButtonGem, ButtonAds;
    /// "Not enough energy", shown while the energy left does not pay for a battle.
    fw::Ref<fw::Text> TextReason;

    /// Opens the dialog; says why when the energy left does not pay for a battle.
    void Show() override;

    std::string TypeName() const override { return "DialogMoreEnergy"; }

  protected:
    void Awake() override;

  private:
    void BuyWithGems();
    void WatchAdvertisement();
    void FlyEnergy(int icons) const;

    /// The balance bar on screen when the popup opened, if any.
    fw::Ref<fletchwold::BalanceGroup> _balanceGroup;
};

}  // namespace fletchwold
