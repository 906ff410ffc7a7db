/*
 * Keeps analytics events on the device: every LogEvent form packs its parameters into a JSON
 * object and hands it to Append, which notes the name in memory and adds one line to a log file.
 * It also supplies the shared log that AnalyticsSdk::Current passes as the fallback for an
 * installed service.
 */
#include "platform/analytics/local_analytics.h"

#include <utility>

#include "engine/app/log.h"
#include "platform/device/device_time.h"
#include "platform/device/installed_service.h"
#include "platform/files/data_file.h"
#include "platform/json/json_value.h"

namespace fletchwold {

AnalyticsSdk& AnalyticsSdk::Current() {
    return InstalledService<AnalyticsSdk>::Current(LocalAnalytics::Shared());
}

void AnalyticsSdk::SetCurrent(AnalyticsSdk* sdk) { InstalledService<AnalyticsSdk>::Install(sdk); }

LocalAnalytics& LocalAnalytics::Shared() {
    // Built on the first call and then kept for the rest of the program, so references to it stay
    // valid.
    static LocalAnalytics analytics;
    return analytics;
}

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

// An event without parameters still gets an empty "params" object, so all lines have the same
// three fields.
void LocalAnalytics::LogEvent(const std::string& name) { Append(name, JsonValue::Object()); }

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    JsonValue object = JsonValue::Object();
    object.Set(parameter, JsonValue::Number(value));
    Append(name, std::move(object));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                              const std::string& value) {
    JsonValue object = JsonValue::Object();
    object.Set(parameter, value);
    Append(name, std::move(object));
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<std::pair<std::string, double>>& parameters) {
    JsonValue object = JsonValue::Object();
    for (const auto& [parameter, value] : parameters) object.Set(parameter, JsonValue::Number(value));
    Append(name, std::move(object));
}

void LocalAnalytics::LogLogin() { LogEvent(kLoginEvent); }

void LocalAnalytics::Append(const std::string& name, JsonValue parameters) {
    events_.push_back(name);
    JsonValue line = JsonValue::Object();
    line.Set("time", DeviceTime::UnixSecondsNow());
    line.Set("event", name);
    line.Set("params", std::move(parameters));
    // A lost analytics line is not worth stopping for (the event is still counted in memory), but it is
    // said once, and again after the log could be written for a while.
    const std::filesystem::path file = file_.empty() ? DataFile::InDataFolder(kLogFile) : file_;
    // The path is worked out for each event, with the data folder used when no file was given.
    const bool written = DataFile::AppendLine(file, line.Dump());
    if (!written && !toldLost_) fw::Log::Error("analytics: cannot append to " + file.string());
    // Three failures in a row give one error; a successful write clears the flag, so the next
    // failure is logged again.
    toldLost_ = !written;
}

}  // namespace fletchwold
