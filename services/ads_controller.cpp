/*
 * Decides when advertisements may appear and leaves loading and showing to AdmobModule. Update
 * adds up game time in TimeWatchAds, and both full-screen kinds set it back to 0, so a rewarded
 * video also postpones the next interstitial. The purchase flag and the interval are read from
 * Preference at each call, so a change counts from the next call on.
 */
#include "services/ads_controller.h"

#include <utility>

#include "core/preference.h"
#include "engine/app/time.h"
#include "services/admob_module.h"

namespace fletchwold {

namespace {
const DataGame& Game() { return Preference::Instance().DataGame; }
}  // namespace

void AdsController::Start() {
    if (!Game().IsMakePurchase) RequestBanner();
}

void AdsController::Update() { TimeWatchAds += fw::Time::deltaTime(); }

void AdsController::ShowRewarded(std::function<void()> onReward) {
    // Also covers a missing AdmobModule, so the call below needs no test of its own.
    if (!IsRewardReady()) return;
    AdmobModule->ShowReward(std::move(onReward));
    TimeWatchAds = 0.0f;
}

bool AdsController::IsRewardReady() const { return AdmobModule && AdmobModule->IsRewardReady(); }

bool AdsController::IsRewardedShowing() const { return AdmobModule && AdmobModule->IsShowingReward(); }

void AdsController::ShowInterstitial() {
    if (Game().IsMakePurchase) return;
    if (!AvaiWatchInter()) return;
    if (!AdmobModule) return;
    if (!IsInterReady()) {
        // The timer is left as it is, so the next result dialog tries again.
        AdmobModule->RequestInterstitial();
        return;
    }
    TimeWatchAds = 0.0f;
    AdmobModule->ShowInterstitial(nullptr);
}

// With an interval of 30, a timer at 29.9 refuses and one at 30.0 allows. The timer starts at 0,
// so the first interstitial waits a full interval too.
bool AdsController::AvaiWatchInter() const { return TimeWatchAds >= Game().GameConfig.TimeCanWatchAds; }

bool AdsController::IsInterReady() const { return AdmobModule && AdmobModule->IsInterReady(); }

void AdsController::SetBannerShow(bool isShow, AdPosition adPosition) {
    if (!AdmobModule) return;
    // Hiding is handled before the purchase and setting tests, so a banner already on screen can
    // still be removed after a purchase.
    if (!isShow) {
        AdmobModule->HideBanner();
        return;
    }
    if (Game().GameConfig.ShowBanner && !Game().IsMakePurchase) AdmobModule->ShowBanner(adPosition);
}

void AdsController::RequestBanner() {
    if (AdmobModule) AdmobModule->LoadBanner();
}

void AdsController::DestroyBanner() {
    if (AdmobModule) AdmobModule->HideBanner();
}

bool AdsController::IsLoadBanner() const { return AdmobModule && AdmobModule->IsLoadBanner; }

void AdsController::Inspect(fw::InspectWriter& out) const {
    out.Field("TimeWatchAds", TimeWatchAds);
    out.Field("IsRewardReady", IsRewardReady());
    out.Field("IsInterReady", IsInterReady());
}

}  // namespace fletchwold
