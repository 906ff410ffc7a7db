#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/graph_result.h"
#include "platform/social/login_result.h"
#include "platform/social/social_parameters.h"

namespace fletchwold {

/// The social-network service: start-up, login, the graph interface and app events. An adapter of a
/// mobile social SDK implements it; the local social network stands in on the desktop. Every callback
/// arrives on the main thread. Main thread only.
class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the service; `onInitComplete` runs once it is up. `onHideUnity` is told when the
    /// service's own screens hide or show the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity = {}) = 0;
    /// Reports that the app was opened (the network's app activation event).
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> callback) = 0;
    /// The user id of the current access token; none without a login.
    virtual std::optional<std::string> CurrentUserId() const = 0;
    /// A GET request of the graph interface (a path such as "/me?fields=name").
    virtual void Graph(const std::string& path, std::function<void(const GraphResult&)> callback) = 0;
    /// An app event, with an optional summed value and parameters.
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const SocialParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency,
                             const SocialParameters& parameters) = 0;

    /// The installed service: the local social network unless another was installed.
    static SocialSdk& Current();
    /// Installs a service (not owned; must outlive its use); null restores the local one.
    static void SetCurrent(SocialSdk* sdk);
};

}  // namespace fletchwold
