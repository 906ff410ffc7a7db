#pragma once
#include <functional>
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "platform/ads/ad_position.h"

namespace fletchwold {

class AdmobModule;

/// The advertising facade every screen calls, holding the policy: rewarded videos for everyone,
/// interstitials at most once per GameConfig::TimeCanWatchAds seconds of game time after the last
/// full-screen advertisement, and neither interstitials nor banners once the player has bought
/// anything. Lives under the hub for the whole run (GameController::AdsController). Main thread only.
class AdsController : public BaseController {
  public:
    /// Seconds of game time since the last rewarded video or interstitial was shown.
    float TimeWatchAds = 0.0f;
    /// The SDK wrapper (linked by the hub's builder).
    fw::Ref<fletchwold::AdmobModule> AdmobModule;

    /// Shows a rewarded video if one is ready; `onReward` runs one frame after the reward is earned,
    /// never when the video is closed early. Nothing happens (and nothing is shown) when none is ready.
    void ShowRewarded(std::function<void()> onReward);
    bool IsRewardReady() const;
    /// A rewarded video is on screen (from ShowRewarded until it closes).
    bool IsRewardedShowing() const;
    /// The interstitial gate: no purchase, the interval passed, one loaded (else a new request).
    void ShowInterstitial();
    /// TimeWatchAds has reached the interval.
    bool AvaiWatchInter() const;
    bool IsInterReady() const;
    /// Hides the banner, or (when the remote setting allows it and the player bought nothing) places
    /// it at `adPosition` and shows it.
    void SetBannerShow(bool isShow, AdPosition adPosition);
    void RequestBanner();
    /// Hides the banner if one exists.
    void DestroyBanner();
    bool IsLoadBanner() const;

    std::string TypeName() const override { return "AdsController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace fletchwold
