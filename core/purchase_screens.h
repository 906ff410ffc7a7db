#pragma once
#include <functional>

namespace fletchwold {

/// The screens a completed purchase updates besides the saved game. They belong to the menus, which
/// install these handlers when they are built; an empty handler shows nothing. The hub calls them from
/// GameController::PurchaseSuccess. Main thread only.
struct PurchaseScreens {
    /// Closes the offer dialog once the super package is bought.
    static inline std::function<void()> HideOffer;
    /// Deactivates the main menu's offer button for good once the super package is bought.
    static inline std::function<void()> HideOfferButton;
    /// Flies gem icons towards the balance bar on screen, if any; a failure there changes nothing of
    /// the purchase, which is granted already.
    static inline std::function<void()> FlyGems;
};

}  // namespace fletchwold
