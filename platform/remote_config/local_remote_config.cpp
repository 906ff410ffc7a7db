#include "platform/remote_config/local_remote_config.h"

#include <charconv>
#include <utility>

#include "engine/app/time.h"
#include "engine/tasks/main_thread_queue.h"
#include "platform/files/data_file.h"

namespace fletchwold {

namespace {
RemoteConfigSdk*& Installed() {
    static RemoteConfigSdk* installed = nullptr;
    return installed;
}

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

RemoteConfigSdk& RemoteConfigSdk::Current() {
    return Installed() ? *Installed() : LocalRemoteConfig::Shared();
}

void RemoteConfigSdk::SetCurrent(RemoteConfigSdk* sdk) { Installed() = sdk; }

LocalRemoteConfig& LocalRemoteConfig::Shared() {
    static LocalRemoteConfig config;
    return config;
}

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    *alive_ = false;
    fetch_.reset();  // waits for a read under way
}

void LocalRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (done) fw::MainThreadQueue::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalRemoteConfig::FetchAsync(double, std::function<void()> done) {
    // Every fetch goes to the "server": the file is read afresh whatever the cache expiration.
    const std::filesystem::path file = file_.empty() ? DataFile::InDataFolder(kFile) : file_;
    const double arrival = fw::Time::unscaledTime() + kFetchSeconds;
    fetch_.reset();  // one read at a time
    std::weak_ptr<bool> alive = alive_;
    fetch_ =
        std::make_unique<fw::BackgroundTask>([this, alive, file, arrival, done = std::move(done)]() mutable {
            const auto text = DataFile::Read(file);
            std::optional<JsonValue> values = text ? JsonValue::Parse(*text) : std::nullopt;
            // The server's answer is one object of values; anything else is a failed fetch.
            if (values && values->kind() != JsonValue::Kind::Object) values.reset();
            fw::MainThreadQueue::PostAt(
                arrival, [this, alive, values = std::move(values), done = std::move(done)]() mutable {
                    if (!alive.lock()) return;
                    status_ = values ? LastFetchStatus::Success : LastFetchStatus::Failure;
                    if (values) fetched_ = std::move(values);
                    if (done) done();
                });
        });
}

bool LocalRemoteConfig::ActivateFetched() {
    if (!fetched_) return false;
    active_ = std::move(fetched_);
    fetched_.reset();
    return true;
}

int64_t LocalRemoteConfig::GetLong(const std::string& key) const {
    const JsonValue* value = active_ ? active_->Find(key) : nullptr;
    if (!value) return 0;
    if (const auto number = value->AsInteger()) return *number;
    if (const std::string* text = value->AsString()) return WholeNumber(*text).value_or(0);
    return 0;
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    const JsonValue* value = active_ ? active_->Find(key) : nullptr;
    if (!value) return false;
    if (const auto boolean = value->AsBool()) return *boolean;
    const std::string* text = value->AsString();
    return text && *text == "true";
}

}  // namespace fletchwold
