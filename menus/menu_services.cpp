#include "menus/menu_services.h"

#include <utility>

#include "core/game_controller.h"
#include "services/analytics_controller.h"
#include "services/audio_controller.h"
#include "services/purchase_controller.h"

// The other services land beside the menus; until a service's header exists its calls do nothing.
#if __has_include("services/ads_controller.h")
#include "services/ads_controller.h"
#define FW_HAS_ADS 1
#endif

namespace fletchwold {

void MenuServices::PlayOneShot(const std::string& clip) {
    if (auto* audio = GameController::AudioController.Get()) audio->PlayOneShot(clip);
}

void MenuServices::PlayLoop(const std::string& clip) {
    if (auto* audio = GameController::AudioController.Get()) audio->PlayLoop(clip);
}

void MenuServices::StopBackgroundMusic(const std::string& clip) {
    if (auto* audio = GameController::AudioController.Get()) audio->StopBackgroundMusic(clip);
}

void MenuServices::PlayVibrate() {
    if (auto* audio = GameController::AudioController.Get()) audio->PlayVibrate();
}

void MenuServices::ShowBanner(BannerPosition position) {
#ifdef FW_HAS_ADS
    if (auto* ads = GameController::AdsController.Get()) ads->SetBannerShow(true, position);
#else
    (void)position;
#endif
}

void MenuServices::ShowRewarded(std::function<void()> onReward) {
#ifdef FW_HAS_ADS
    if (auto* ads = GameController::AdsController.Get()) ads->ShowRewarded(std::move(onReward));
#else
    (void)onReward;
#endif
}

void MenuServices::LogEvent(const std::string& name) {
    if (auto* analytics = GameController::AnalyticsController.Get()) analytics->LogEvent(name);
}

void MenuServices::BuyProduct(const std::string& productId) {
    if (auto* store = GameController::PurchaseController.Get()) store->BuyProduct(productId);
}

std::string MenuServices::GetPrice(const std::string& productId) {
    if (auto* store = GameController::PurchaseController.Get()) return store->GetPrice(productId);
    return {};
}

std::string MenuServices::SuperPackage() { return PurchaseController::SuperPackage; }

}  // namespace fletchwold
