#pragma once
#include <string>

#include "battle/match_dialogs.h"
#include "core/match_locator.h"
#include "core/purchase_screens.h"
#include "core/toast_sink.h"
#include "menus/dialog_banner.h"

namespace fletchwold {

/// Every call the lower layers make up into the menus, answered here, where every layer is visible:
/// the rules' toasts, the screens a purchase updates, the battle's controller, the dialogs that end
/// or pause a battle and the banner a closing dialog hides. Each reaches the hub's published services at the
/// moment of the call, so nothing here outlives what it talks to: without a hub (or a battle) a call shows
/// nothing and a question answers null. Main thread only.
class GameLinks final : public ToastSink,
                        public PurchaseScreens,
                        public MatchLocator,
                        public MatchDialogs,
                        public DialogBanner {
  public:
    /// Installs the one instance into every interface it answers (fw::Installed); repeated calls
    /// install it again.
    static void Install();

    void ShowToast(const std::string& message) override;

    void HideOffer() override;
    void HideOfferButton() override;
    void FlyGems() override;

    PlayController* CurrentMatch() const override;

    void ShowGameOver() override;
    void ShowSecondChance() override;
    void ShowSpin() override;
    void ShowPause() override;

    void HideBanner() override;
};

}  // namespace fletchwold
