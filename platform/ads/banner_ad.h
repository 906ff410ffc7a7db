#pragma once
#include <string>

#include "platform/ads/ad_events.h"
#include "platform/ads/ad_position.h"

namespace fletchwold {

/// A banner advertisement of the network. Destroying the object takes the banner off the screen. Main
/// thread only.
class BannerAd {
  public:
    virtual ~BannerAd() = default;

    virtual void SetEvents(AdEvents events) = 0;
    /// Asks for a banner; Loaded or FailedToLoad follows.
    virtual void Load() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace fletchwold
