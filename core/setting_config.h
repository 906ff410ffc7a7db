#pragma once

namespace fletchwold {

/// The player's settings. Plain record.
struct SettingConfig {
    bool IsMusic = true;
    bool IsSound = true;
    bool IsVibrate = true;

    bool operator==(const SettingConfig&) const = default;
};

}  // namespace fletchwold
