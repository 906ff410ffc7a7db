#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/analytics_sdk.h"

namespace fletchwold {

class JsonValue;

/// Analytics on the desktop: every event is appended as one JSON line (time, event, parameters) to a
/// log in the data folder, and the names logged since start are kept for the driver's `events`.
class LocalAnalytics final : public AnalyticsSdk {
  public:
    static constexpr const char* kLogFile = "analytics.jsonl";

    /// The process's analytics log, in the data folder.
    static LocalAnalytics& Shared();
    /// A log written to `file`; empty: the log file of the data folder, looked up at each event.
    explicit LocalAnalytics(std::filesystem::path file = {});

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, double value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, double>>& parameters) override;
    void LogLogin() override;

    /// The event names logged since start, in order.
    const std::vector<std::string>& events() const { return events_; }

  private:
    void Append(const std::string& name, JsonValue parameters);

    std::filesystem::path file_;
    std::vector<std::string> events_;
    bool toldLost_ = false;
};

}  // namespace fletchwold
