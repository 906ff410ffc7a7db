#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/remote_config/dependency_status.h"
#include "platform/remote_config/last_fetch_status.h"

namespace fletchwold {

/// The remote-configuration service: values fetched from a server, activated, then read by key. An
/// adapter of a mobile SDK implements it; the local file stands in on the desktop. Its continuations
/// run on the main thread. Main thread only.
class RemoteConfigSdk {
  public:
    virtual ~RemoteConfigSdk() = default;
    /// Checks (and fixes where it can) what the service needs; `done` gets the outcome.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    /// Fetches the values, from the server unless cached values are younger than `cacheExpirationSeconds`;
    /// `done` runs when the fetch has ended, whatever its outcome.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    /// Makes the last fetched values the ones read; false when there was nothing new.
    virtual bool ActivateFetched() = 0;
    /// A value read as a 64-bit integer or a boolean; a key without a value reads 0 or false.
    virtual int64_t GetLong(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;

    /// The installed service: the local file unless another was installed.
    static RemoteConfigSdk& Current();
    /// Installs a service (not owned; must outlive its use); null restores the local one.
    static void SetCurrent(RemoteConfigSdk* sdk);
};

}  // namespace fletchwold
