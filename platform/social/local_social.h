#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "platform/social/social_sdk.h"

namespace fletchwold {

/// The social network on the desktop. Logging in asks, in a box over the game, whether to log in with
/// the local account (named after the desktop user); the account is kept in the data folder, so the
/// login lasts across runs like a stored access token. The graph request "/me?fields=name" is answered
/// from the account; any other request answers an error. App events, activations, purchases and graph
/// requests are appended as JSON lines to a log in the data folder.
class LocalSocial final : public SocialSdk {
  public:
    static constexpr const char* kLogFile = "social.jsonl";
    static constexpr const char* kAccountFile = "social_account.json";
    static constexpr const char* kPromptName = "SocialLoginPrompt";
    /// The app event of an activation.
    static constexpr const char* kActivateEvent = "fb_mobile_activate_app";

    /// The process's social network, with its files in the data folder.
    static LocalSocial& Shared();
    /// Files in `folder`; empty: the data folder, looked up at each use.
    explicit LocalSocial(std::filesystem::path folder = {});
    ~LocalSocial() override;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity = {}) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return CurrentUserId().has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback) override;
    std::optional<std::string> CurrentUserId() const override;
    void Graph(const std::string& path, std::function<void(const GraphResult&)> callback) override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const SocialParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const SocialParameters& parameters) override;

    /// Answers an open login box as the player would (true: log in); false when none is open.
    bool AnswerLogin(bool logIn);

  private:
    struct Account {
        std::string id;
        std::string name;
    };

    std::filesystem::path File(const char* name) const;
    std::optional<Account> ReadAccount() const;
    bool WriteAccount(const Account& account) const;
    void FinishLogin(bool logIn);
    void Append(const std::string& kind, const std::string& name, const SocialParameters& parameters,
                std::optional<double> value, const std::string& currency);
    static std::string AccountJson(const Account& account);
    static std::string DesktopUserName();

    std::filesystem::path folder_;
    bool initialized_ = false;
    std::function<void(const LoginResult&)> loginCallback_;
    fw::Ref<fw::GameObject> prompt_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fletchwold
