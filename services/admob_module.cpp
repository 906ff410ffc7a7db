/*
 * Runs three kinds of advertisement over one network, which Start initialises before it requests
 * anything and Update polls. The rewarded video is one object borrowed from the network and loaded
 * again after each close, while each interstitial request makes a new object. ShowReward and
 * ShowInterstitial park the caller's callback in a member; a network event later takes it out and
 * hands it to a routine that runs it on the next frame. The event handlers hold a Ref to the
 * module and test it first, since an event may come after the module is gone.
 */
#include "services/admob_module.h"

#include <utility>

#include "core/game_controller.h"
#include "services/analytics_controller.h"

namespace fletchwold {

namespace {
void LogShown(bool rewarded) {
    auto* analytics = GameController::AnalyticsController.Get();
    // Without an analytics controller the advertisement is still shown, only not logged.
    if (!analytics) return;
    if (rewarded) {
        analytics->LogRewardEvent();
    } else {
        analytics->LogInterEvent();
    }
}
}  // namespace

AdmobModule::AdmobModule(std::unique_ptr<AdNetwork> network) : _network(std::move(network)) {}

AdmobModule::~AdmobModule() {
    // The network's objects go before the network.
    _bannerView.reset();
    _interstitial.reset();
}

void AdmobModule::Start() {
    _network->Initialize(_appId);
    _network->SetPauseAppWhileShowing(true);
    // Borrowed: the network keeps ownership. The pointer is null until this line, which is why
    // LoadReward and IsRewardReady test it.
    _rewardedAds = &_network->RewardedVideo();
    fw::Ref<AdmobModule> self(this);
    AdEvents events;
    events.Loaded = [self] {
        if (self) self->_isWaiting = false;
    };
    // No new request after a failed load: the next one comes when a shown video closes.
    events.FailedToLoad = events.Loaded;
    events.Rewarded = [self] {
        if (!self || !self->_adCallBack) return;
        // Taken, not copied: a network that reports the reward twice must not pay twice.
        self->StartRoutine(self->StartReward(std::exchange(self->_adCallBack, nullptr)));
    };
    // Leaves _adCallBack alone, so a reward reported after the close is still paid. A callback
    // whose reward was never earned stays until the next ShowReward overwrites it.
    events.Closed = [self] {
        if (!self) return;
        self->_isShowingReward = false;
        self->LoadReward();
    };
    _rewardedAds->SetEvents(std::move(events));
    LoadReward();
    RequestInterstitial();
}

void AdmobModule::Update() { _network->Poll(); }

// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle by the next frame.
fw::Routine AdmobModule::StartReward(std::function<void()> callback) {
    co_await fw::NextFrame{};
    if (callback) callback();
}

fw::Routine AdmobModule::StartRewardInters(std::function<void()> callback) {
    co_await fw::NextFrame{};
    if (callback) callback();
}

void AdmobModule::LoadReward() {
    if (!_rewardedAds) return;
    // Set before Load, because a network that answers during the call would clear the flag first
    // and then have it set again for good.
    _isWaiting = true;
    _rewardedAds->Load(_rewardsID);
}

bool AdmobModule::IsRewardReady() const { return _rewardedAds && _rewardedAds->IsLoaded(); }

bool AdmobModule::IsInterReady() const { return _interstitial && _interstitial->IsLoaded(); }

void AdmobModule::ShowReward(std::function<void()> callback) {
    if (!IsRewardReady()) return;
    // Stored before Show, so that a reward reported during that call already finds its callback.
    _adCallBack = std::move(callback);
    _isShowingReward = true;
    _rewardedAds->Show();
    LogShown(true);
}

void AdmobModule::ShowInterstitial(std::function<void()> callback) {
    if (!IsInterReady()) return;
    _adCallBackInters = std::move(callback);
    _interstitial->Show();
    LogShown(false);
}

void AdmobModule::RequestInterstitial() {
    _interstitial = _network->CreateInterstitial(_interstitialID);
    fw::Ref<AdmobModule> self(this);
    AdEvents events;
    events.Closed = [self] {
        if (!self) return;
        self->RequestInterstitial();
        self->StartRoutine(self->StartRewardInters(std::exchange(self->_adCallBackInters, nullptr)));
    };
    _interstitial->SetEvents(std::move(events));
    _interstitial->Load(_interstitialID);
}

void AdmobModule::LoadBanner() {
    // Destroys the old banner before the new one is created; the assignment alone would create
    // first and let both exist for a moment.
    _bannerView.reset();
    _bannerView = _network->CreateBanner(_bannerID, AdPosition::Bottom);
    fw::Ref<AdmobModule> self(this);
    AdEvents events;
    events.Loaded = [self] {
        if (self) self->IsLoadBanner = true;
    };
    _bannerView->SetEvents(std::move(events));
    _bannerView->Load();
}

void AdmobModule::ShowBanner(AdPosition adPosition) {
    if (!_bannerView) return;
    _bannerView->SetPosition(adPosition);
    _bannerView->Show();
}

void AdmobModule::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdmobModule::Inspect(fw::InspectWriter& out) const {
    out.Field("IsRewardReady", IsRewardReady());
    out.Field("IsInterReady", IsInterReady());
    out.Field("IsWaiting", _isWaiting);
    out.Field("IsShowingReward", _isShowingReward);
    out.Field("IsLoadBanner", IsLoadBanner);
}

}  // namespace fletchwold
