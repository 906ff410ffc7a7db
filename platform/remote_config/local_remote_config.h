#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/tasks/background_task.h"
#include "platform/json/json_value.h"
#include "platform/remote_config/remote_config_sdk.h"

namespace fletchwold {

/// Remote configuration on the desktop: the "server" is one JSON object in a file of the data folder
/// ({"time_watchads": 120, "show_banner": true}), read on a worker thread. A missing or malformed file is
/// a failed fetch. A value is read as the service would convert it: numbers (or text holding a whole
/// number) as integers, booleans (or the texts "true" and "false") as booleans; anything else, and a key
/// the file lacks, reads 0 or false.
class LocalRemoteConfig final : public RemoteConfigSdk {
  public:
    static constexpr const char* kFile = "remote_config.json";
    /// Unscaled seconds from a fetch to its answer, as a round trip to a server would take.
    static constexpr double kFetchSeconds = 0.3;

    /// The process's remote configuration, read from the data folder.
    static LocalRemoteConfig& Shared();
    /// Values read from `file`; empty: the file of the data folder, looked up at each fetch.
    explicit LocalRemoteConfig(std::filesystem::path file = {});
    ~LocalRemoteConfig() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) override;
    LastFetchStatus lastFetchStatus() const override { return status_; }
    bool ActivateFetched() override;
    int64_t GetLong(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

  private:
    std::filesystem::path file_;
    LastFetchStatus status_ = LastFetchStatus::Pending;
    std::optional<JsonValue> fetched_;
    std::optional<JsonValue> active_;
    std::unique_ptr<fw::BackgroundTask> fetch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fletchwold
