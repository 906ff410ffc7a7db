#include "platform/remote_config/local_remote_config.h"

#include <charconv>
#include <utility>

#include "engine/tasks/main_thread_queue.h"
#include "platform/device/installed_service.h"
#include "platform/files/data_file.h"

namespace fletchwold {

namespace {

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

RemoteConfigSdk& RemoteConfigSdk::Current() {
    return InstalledService<RemoteConfigSdk>::Current(LocalRemoteConfig::Shared());
}

void RemoteConfigSdk::SetCurrent(RemoteConfigSdk* sdk) { InstalledService<RemoteConfigSdk>::Install(sdk); }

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
    fetch_.reset();  // one read at a time
    auto answer = std::make_shared<std::optional<JsonValue>>();
    fetch_ = std::make_unique<fw::BackgroundTask>([file, answer] {
        const auto text = DataFile::Read(file);
        std::optional<JsonValue> values = text ? JsonValue::Parse(*text) : std::nullopt;
        // The server's answer is one object of values; anything else is a failed fetch.
        if (values && values->kind() == JsonValue::Kind::Object) *answer = std::move(values);
    });
    // The answer lands on the main thread a fixed time later, whatever the worker's pace, so a run
    // stepped frame by frame sees it at the same frame every time. Reading a small file takes far less.
    std::weak_ptr<bool> alive = alive_;
    fw::MainThreadQueue::PostAfter(kFetchSeconds, [this, alive, answer, done = std::move(done)] {
        if (!alive.lock()) return;
        fetch_.reset();  // waits for the read if it is still under way
        status_ = *answer ? LastFetchStatus::Success : LastFetchStatus::Failure;
        if (*answer) fetched_ = std::move(*answer);
        if (done) done();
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
