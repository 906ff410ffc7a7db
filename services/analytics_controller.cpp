/*
 * Passes each game event to two back ends, the analytics service first and the social network
 * second, shaping the data for each. The social half goes through an FBLogEvent overload, which
 * builds the parameter map, to SendAppEvent, which sends at once or after the SDK has started. The
 * class holds no state of its own: both SDKs are fetched through Current() when needed. Purchases
 * take a separate path, straight from LogInApp to the social SDK.
 */
#include "services/analytics_controller.h"

#include <utility>

#include "platform/analytics/analytics_sdk.h"
#include "platform/social/social_sdk.h"

namespace fletchwold {

void AnalyticsController::Start() {
    SocialSdk& social = SocialSdk::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation has to wait for the SDK to be ready, so it runs in the completion callback.
        // That callback captures nothing and therefore does not depend on this controller still
        // existing.
        social.Init([] { SocialSdk::Current().ActivateApp(); });
    }
    AnalyticsSdk::Current().LogLogin();
}

void AnalyticsController::LogEvent(const std::string& eventName) {
    AnalyticsSdk::Current().LogEvent(eventName);
    FBLogEvent(eventName, std::nullopt, 0.0f);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& subName,
                                   const std::vector<EventParam>& eventParams) {
    const std::string name = eventName + "_" + subName;
    std::vector<std::pair<std::string, double>> parameters;
    for (const EventParam& param : eventParams) parameters.emplace_back(param.ParamName, param.Value);
    AnalyticsSdk::Current().LogEvent(name, parameters);
    FBLogEvent(name, eventParams);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName,
                                   float paramValue) {
    AnalyticsSdk::Current().LogEvent(eventName, paramName, static_cast<double>(paramValue));
    FBLogEvent(eventName, paramName, paramValue);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& paramValue) {
    AnalyticsSdk::Current().LogEvent(eventName, paramName, paramValue);
    // The social network gets the text value as part of the event name, then the plain event as
    // well: "level", "result", "win" sends "level_win" with the parameter "result", then "level"
    // without parameters. The analytics service gets a single event with the pair intact.
    FBLogEvent(eventName + "_" + paramValue, paramName, 0.0f);
    FBLogEvent(eventName, std::nullopt, 0.0f);
}

void AnalyticsController::FBLogEvent(const std::string& eventName,
                                     const std::optional<std::string>& paramName, float paramValue) {
    SocialParameters parameters;
    if (paramName) parameters[*paramName] = *paramName;
    SendAppEvent(eventName, static_cast<double>(paramValue), std::move(parameters));
}

void AnalyticsController::FBLogEvent(const std::string& eventName,
                                     const std::vector<EventParam>& eventParams) {
    SocialParameters parameters;
    // Parameters are stored by name, so a repeated name keeps its last value here, while the list
    // LogEvent builds for the analytics service keeps both entries.
    for (const EventParam& param : eventParams)
        parameters[param.ParamName] = static_cast<double>(param.Value);
    // No summed value at all, unlike the other overload, which passes a number even when the
    // caller has none to report and gives 0.
    SendAppEvent(eventName, std::nullopt, std::move(parameters));
}

void AnalyticsController::SendAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                                       SocialParameters parameters) {
    SocialSdk& social = SocialSdk::Current();
    if (social.IsInitialized()) {
        social.LogAppEvent(eventName, valueToSum, parameters);
        return;
    }
    // The callback owns copies of the name, value and parameters, because the caller's references
    // may be gone when the SDK finishes starting.
    social.Init([eventName, valueToSum, parameters = std::move(parameters)] {
        SocialSdk::Current().LogAppEvent(eventName, valueToSum, parameters);
    });
}

void AnalyticsController::LogInApp(const PurchaseEventArgs& purchaseEventArgs) {
    const Product& product = purchaseEventArgs.purchasedProduct;
    SocialSdk::Current().LogPurchase(
        product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
        {{"product_id", product.definition.id}, {"transaction_id", product.transactionID}});
}

}  // namespace fletchwold
