#pragma once
#include <functional>
#include <string>

#include "platform/ads/ad_position.h"

namespace fletchwold {

/// The menus' calls into the hub's services (audio, advertising, analytics, store), in one place. Each
/// call goes to the service the hub published and does nothing while that service is absent (a hub
/// without it, or tests that build only the dialogs). Main thread only.
class MenuServices {
  public:
    /// Where a dialog asks for the banner advertisement.
    using BannerPosition = AdPosition;

    /// A one-shot sound by resource path, gated by the sound setting.
    static void PlayOneShot(const std::string& clip);
    /// Starts `clip` as the looping music, gated by the music setting.
    static void PlayLoop(const std::string& clip);
    /// Stops the music if `clip` is what plays.
    static void StopBackgroundMusic(const std::string& clip);
    /// A light vibration, gated by the vibration setting.
    static void PlayVibrate();

    /// Shows the banner at `position` (the facade applies the purchase and remote-setting rules).
    static void ShowBanner(BannerPosition position);
    /// Asks for a rewarded advertisement; `onReward` runs only when the reward was earned.
    static void ShowRewarded(std::function<void()> onReward);

    /// Logs an analytics event without parameters.
    static void LogEvent(const std::string& name);

    /// Starts a store purchase of `productId`.
    static void BuyProduct(const std::string& productId);
    /// The store's localized price of `productId`; empty when the store cannot tell.
    static std::string GetPrice(const std::string& productId);
    /// The store id of the one-time super offer.
    static std::string SuperPackage();
};

}  // namespace fletchwold
