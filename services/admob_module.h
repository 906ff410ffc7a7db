#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/base_controller.h"
#include "engine/time/routine.h"
#include "platform/ads/ad_network.h"

namespace fletchwold {

/// Wraps the advertising SDK: loads, reloads and shows the rewarded video, the interstitial and the
/// banner, and hands out rewards. Lives under the hub for the whole run, reached through
/// AdsController::AdmobModule. Owns the network it was given. The SDK's reports only set flags, request
/// new advertisements or start one-frame routines; reward and follow-up actions run from those routines
/// on the main thread, one frame after the report. Main thread only.
class AdmobModule : public BaseController {
  public:
    explicit AdmobModule(std::unique_ptr<AdNetwork> network);
    ~AdmobModule() override;

    /// Shows the loaded rewarded video; `callback` runs one frame after the reward is earned, at most
    /// once for this showing however often the network reports the reward. Nothing when none is loaded.
    void ShowReward(std::function<void()> callback);
    /// Shows the loaded interstitial; `callback` (may be empty) runs one frame after it closes.
    void ShowInterstitial(std::function<void()> callback);
    bool IsRewardReady() const;
    bool IsInterReady() const;
    /// The rewarded video is on screen: shown and not closed yet.
    bool IsShowingReward() const { return _isShowingReward; }
    /// A rewarded video has been requested and has neither loaded nor failed yet.
    bool IsWaiting() const { return _isWaiting; }

    void LoadReward();
    /// A new interstitial object in place of the previous one, loading.
    void RequestInterstitial();
    /// A new banner (the previous one destroyed) at the bottom, loading.
    void LoadBanner();
    /// Moves the banner, if one exists, to `adPosition` and shows it.
    void ShowBanner(AdPosition adPosition);
    void HideBanner();

    /// A banner has loaded at least once.
    bool IsLoadBanner = false;

    /// The SDK wrapped here (the driver reaches the simulated one through it).
    AdNetwork& Network() { return *_network; }

    std::string TypeName() const override { return "AdmobModule"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;
    /// Hands out the SDK's reports.
    void Update() override;

  private:
    fw::Routine StartReward(std::function<void()> callback);
    fw::Routine StartRewardInters(std::function<void()> callback);

    // Declared first, destroyed last: the advertisement objects below belong to it.
    std::unique_ptr<AdNetwork> _network;
    std::function<void()> _adCallBack;
    std::function<void()> _adCallBackInters;
    std::string _appId = FW_ADS_APP_ID;
    std::string _rewardsID = FW_ADS_REWARDED_ID;
    std::string _interstitialID = FW_ADS_INTERSTITIAL_ID;
    std::string _bannerID = FW_ADS_BANNER_ID;
    FullScreenAd* _rewardedAds = nullptr;
    bool _isWaiting = false;
    bool _isShowingReward = false;
    std::unique_ptr<FullScreenAd> _interstitial;
    std::unique_ptr<BannerAd> _bannerView;
};

}  // namespace fletchwold
