#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_position.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/full_screen_ad.h"

namespace fletchwold {

/// The advertising SDK as the game uses it: initialisation, one rewarded-video object, interstitials
/// made per ad unit and banners. A mobile SDK adapter implements this; the desktop build uses the
/// SimulatedAdNetwork. The network outlives every object it made. Main thread only: an adapter whose SDK
/// reports on other threads queues the reports and hands them out from Poll.
class AdNetwork {
  public:
    /// The standard banner size, in density-independent pixels.
    static constexpr int kBannerWidth = 320;
    static constexpr int kBannerHeight = 50;

    virtual ~AdNetwork() = default;

    /// Starts the SDK with the network's application id.
    virtual void Initialize(const std::string& appId) = 0;
    /// Whether the application is paused while a full-screen advertisement is shown (iOS).
    virtual void SetPauseAppWhileShowing(bool pause) = 0;
    /// The SDK's single rewarded-video object.
    virtual FullScreenAd& RewardedVideo() = 0;
    /// A new interstitial object for the ad unit `unitId`.
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) = 0;
    /// A new banner of the standard size at `position` for the ad unit `unitId`, hidden until shown.
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) = 0;
    /// Delivers the reports that arrived since the last call, in order. Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace fletchwold
