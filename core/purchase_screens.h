#pragma once

namespace fletchwold {

/// The screens a completed purchase updates besides the saved game. They belong to the menus; the
/// scenes layer installs them (fw::Installed) and the hub calls them from GameController::PurchaseSuccess.
/// With none installed nothing is shown. Main thread only.
class PurchaseScreens {
  public:
    virtual ~PurchaseScreens() = default;
    /// Closes the offer dialog once the super package is bought.
    virtual void HideOffer() = 0;
    /// Deactivates the main menu's offer button for good once the super package is bought.
    virtual void HideOfferButton() = 0;
    /// Flies gem icons towards the balance bar on screen, if any; a failure there changes nothing of
    /// the purchase, which is granted already.
    virtual void FlyGems() = 0;
};

}  // namespace fletchwold
