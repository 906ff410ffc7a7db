#pragma once

namespace fletchwold {

/// Values that remote configuration overwrites. Plain record.
struct GameConfig {
    /// Minimum seconds between two interstitial advertisements.
    float TimeCanWatchAds = 60;
    bool ShowBanner = false;

    bool operator==(const GameConfig&) const = default;
};

}  // namespace fletchwold
