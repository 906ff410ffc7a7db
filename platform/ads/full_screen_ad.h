#pragma once
#include <string>

#include "platform/ads/ad_events.h"

namespace fletchwold {

/// A full-screen advertisement of the network: the rewarded video or an interstitial. Main thread only.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    /// Replaces the event handlers.
    virtual void SetEvents(AdEvents events) = 0;
    /// Asks for an advertisement of the ad unit `unitId`; Loaded or FailedToLoad follows. A request while
    /// the advertisement is on screen is ignored.
    virtual void Load(const std::string& unitId) = 0;
    /// An advertisement has loaded and has not been shown yet.
    virtual bool IsLoaded() const = 0;
    /// Puts the loaded advertisement on screen (Opening, then Closed when it ends); nothing when none is
    /// loaded.
    virtual void Show() = 0;
};

}  // namespace fletchwold
