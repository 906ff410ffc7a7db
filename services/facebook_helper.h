#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "platform/social/login_result.h"

namespace fletchwold {

/// The player's social-network identity: starts the network's SDK when the hub is created (reporting the
/// app activation), logs in with a completion callback, fetches the player's name through the graph
/// interface and builds the address of the profile picture. The game keeps no copy of the id, name or
/// picture; the login is the SDK's. On the hub object itself. Main thread only.
class FacebookHelper : public BaseController {
  public:
    /// The read permissions a login asks for: none, so the network's default applies.
    static std::vector<std::string> readPermissions;

    bool IsLoggedIn() const;
    /// GET "/me?fields=name"; `callBack` runs when the answer carries no error (the name is not kept).
    void FetchMyInfo(std::function<void()> callBack);
    /// Logs in and hands the result to `callBack`; starts the SDK first when needed.
    void LoginWithCallBack(std::function<void(const LoginResult&)> callBack);
    /// Logs in, then, whatever the result, FetchMyInfo(callBack).
    void LoginWithCallBack(std::function<void()> callBack);
    /// FetchMyInfo(callBack), logging in first when not logged in.
    void FetchFacebookFriendInfo(std::function<void()> callBack);

    /// The user id of the current login; none without one.
    static std::optional<std::string> getMyID();
    /// The graph interface's base address (a build setting), `userID`, then "/picture?type=normal".
    static std::string GetAvatarUrl(const std::optional<std::string>& userID);
    static std::string getMyAvatar() { return GetAvatarUrl(getMyID()); }

    std::string TypeName() const override { return "FacebookHelper"; }

  protected:
    void Awake() override;

  private:
    void initSuccess();
};

}  // namespace fletchwold
