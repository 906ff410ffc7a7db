/*
 * Forwards menu requests to the hub's services through the static references on GameController.
 * Each forwarded call looks its service up afresh and tests it, so one made while the service is
 * absent is dropped, not queued.
 */
#include "menus/menu_services.h"

#include <utility>

#include "core/game_controller.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/audio_controller.h"
#include "services/purchase_controller.h"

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
    if (auto* ads = GameController::AdsController.Get()) ads->SetBannerShow(true, position);
}

// Without an advertising service the callback is destroyed unrun, so a caller must not depend on
// onReward to restore its state.
void MenuServices::ShowRewarded(std::function<void()> onReward) {
    if (auto* ads = GameController::AdsController.Get()) ads->ShowRewarded(std::move(onReward));
}

void MenuServices::LogEvent(const std::string& name) {
    if (auto* analytics = GameController::AnalyticsController.Get()) analytics->LogEvent(name);
}

void MenuServices::BuyProduct(const std::string& productId) {
    if (auto* store = GameController::PurchaseController.Get()) store->BuyProduct(productId);
}

// Empty means either no store service or a store that gave no price; ProductItem::PriceText
// answers both with its fallback.
std::string MenuServices::GetPrice(const std::string& productId) {
    if (auto* store = GameController::PurchaseController.Get()) return store->GetPrice(productId);
    return {};
}

// Reads a static of PurchaseController, so it needs no published store service.
std::string MenuServices::SuperPackage() { return PurchaseController::SuperPackage; }

}  // namespace fletchwold
