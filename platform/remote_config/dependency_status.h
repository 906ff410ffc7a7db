#pragma once

namespace fletchwold {

/// Whether the remote-configuration service can be used on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

}  // namespace fletchwold
