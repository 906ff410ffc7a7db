/*
 * Tops up the player's energy by one of two routes and sends icons flying to the balance bar. The
 * gem route finishes inside the click, the advertisement route later, in the callback handed to
 * MenuServices. Both write PlayerInfo.Energy directly, close the dialog and call FlyEnergy, which
 * relies on the bar that Show looked up.
 */
#include "menus/dialog_more_energy.h"

#include "battle/prefab_controller.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/balance_group.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_start_game.h"
#include "menus/menu_services.h"

namespace fletchwold {

fletchwold::DialogMoreEnergy* DialogManager::DialogMoreEnergy() {
    return Dialog(_dialogMoreEnergy, MoreEnergyPrefab);
}

void DialogMoreEnergy::Awake() {
    Popup::Awake();
    // The listeners hold a Ref and test it, so a click that arrives after the dialog is gone does
    // nothing.
    fw::Ref<DialogMoreEnergy> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonGem)
        ButtonGem->onClick().AddListener([self] {
            if (self) self->BuyWithGems();
        });
    if (ButtonAds)
        ButtonAds->onClick().AddListener([self] {
            if (self) self->WatchAdvertisement();
        });
}

void DialogMoreEnergy::Show() {
    Popup::Show();
    if (fw::Text* reason = TextReason.Get()) {
        reason->SetText(TextData::ENERGY_TOO_LOW);
        // Energy equal to the cost of a battle hides the line, since that still pays for one.
        reason->gameObject()->SetActive(Preference::Instance().DataGame.PlayerInfo.Energy <
                                        DialogStartGame::EnergyPerBattle);
    }
    _balanceGroup = fw::World::Current().FindObjectOfType<fletchwold::BalanceGroup>();
    MenuServices::ShowBanner(MenuServices::BannerPosition::Bottom);
}

void DialogMoreEnergy::BuyWithGems() {
    // On false the energy stays as it was and no icons fly; the dialog closes either way.
    if (DataManager::Instance().SpentGem(GemPrice)) {
        // A refill sets the energy to the maximum; it does not add to what is left.
        Preference::Instance().DataGame.PlayerInfo.Energy = DataManager::MaxEnergy;
        FlyEnergy(DataManager::MaxEnergy);
    }
    Hide();
}

void DialogMoreEnergy::WatchAdvertisement() {
    fw::Ref<DialogMoreEnergy> self(this);
    MenuServices::ShowRewarded([self] {
        if (!self) return;
        // Adds to what is left, unlike the gem refill, and applies no cap here: 25 becomes 37.
        Preference::Instance().DataGame.PlayerInfo.Energy += AdvertisementEnergy;
        self->Hide();
        self->FlyEnergy(AdvertisementEnergy);
    });
}

void DialogMoreEnergy::FlyEnergy(int icons) const {
    fletchwold::PrefabController* effects = GameController::PrefabController.Get();
    // Without a bar or effects only the icons are skipped; the energy has already been changed by
    // the caller.
    if (!_balanceGroup || !effects) return;
    effects->StartMoneyEffect(glm::vec2(transform()->position()), _balanceGroup->ImageEnergy.Get(), icons);
}

}  // namespace fletchwold
