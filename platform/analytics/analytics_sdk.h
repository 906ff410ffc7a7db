#pragma once
#include <string>
#include <utility>
#include <vector>

namespace fletchwold {

/// The analytics service: named events with no, one or several parameters. An adapter of a mobile
/// analytics SDK implements it; the local analytics log stands in on the desktop. Main thread only.
class AnalyticsSdk {
  public:
    /// Name of the standard login event.
    static constexpr const char* kLoginEvent = "login";

    virtual ~AnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, double value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, double>>& parameters) = 0;
    /// The standard login event.
    virtual void LogLogin() = 0;

    /// The installed service: the local log unless another was installed.
    static AnalyticsSdk& Current();
    /// Installs a service (not owned; must outlive its use); null restores the local log.
    static void SetCurrent(AnalyticsSdk* sdk);
};

}  // namespace fletchwold
