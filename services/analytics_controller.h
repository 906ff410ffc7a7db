#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "platform/social/social_parameters.h"
#include "platform/store/purchase_event_args.h"
#include "services/event_param.h"

namespace fletchwold {

/// Sends the game's named events to its two back ends at once, the analytics service and the social
/// network's app-event log, and reports purchases with their price to the social network. A sending
/// back end reports its own failures to the engine's log (the interfaces throw nothing). Lives under the hub
/// for the whole run. Main thread only.
class AnalyticsController : public BaseController {
  public:
    /// Sends `eventName` without parameters to both back ends.
    void LogEvent(const std::string& eventName);
    /// `eventName` + "_" + `subName` with one number per parameter.
    void LogEvent(const std::string& eventName, const std::string& subName,
                  const std::vector<EventParam>& eventParams);
    void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

    /// A social-network app event; without `paramName` it carries no parameters, with one it carries
    /// {paramName: paramName}. The network is started first when it is not yet.
    void FBLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                    float paramValue);
    /// A social-network app event with one number per parameter and no summed value.
    void FBLogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams);

    void LogRewardEvent() { LogEvent("watch_ads_reward"); }
    void LogInterEvent() { LogEvent("watch_ads_interstitial"); }

    /// Reports a granted purchase (its price and currency) to the social network; errors are swallowed.
    static void LogInApp(const PurchaseEventArgs& purchaseEventArgs);

    std::string TypeName() const override { return "AnalyticsController"; }

  protected:
    void Start() override;

  private:
    static void SendAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                             SocialParameters parameters);
};

}  // namespace fletchwold
