#pragma once
#include <functional>

namespace fletchwold {

/// The events an advertisement object reports. The network delivers them on the main thread, from
/// AdNetwork::Poll, never from inside a call of the game; any handler may be empty. Interstitials never
/// report `Started` or `Rewarded`, banners neither.
struct AdEvents {
    using Handler = std::function<void()>;

    Handler Loaded;
    Handler FailedToLoad;
    Handler Opening;
    Handler Started;
    /// The player has earned the reward of a rewarded video.
    Handler Rewarded;
    Handler Closed;
    Handler LeavingApplication;
};

}  // namespace fletchwold
