/*
 * Plays the social network out of two files: an account file, whose valid content is the login
 * itself, and a log that gains one line per event, purchase or graph request. The account is read
 * again for every question about the login, so no copy in memory can go stale. A login starts in
 * LogInWithReadPermissions, which keeps the callback and opens the box; a button press or
 * AnswerLogin then leads to FinishLogin, which writes the account and reports. Init and Graph
 * answer through the main-thread queue, while FinishLogin calls back directly.
 */
#include "platform/social/local_social.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "engine/tasks/main_thread_queue.h"
#include "platform/device/device_time.h"
#include "platform/device/installed_service.h"
#include "platform/files/data_file.h"
#include "platform/json/json_value.h"
#include "platform/prompt/platform_prompt.h"

namespace fletchwold {

namespace {
// Graph compares the whole path with this text, so even "/me" or "/me?fields=id,name" gets an
// error.
constexpr const char* kMePath = "/me?fields=name";
}  // namespace

// The local network is passed as an argument, so the first call constructs it even when another
// service is installed.
SocialSdk& SocialSdk::Current() { return InstalledService<SocialSdk>::Current(LocalSocial::Shared()); }

void SocialSdk::SetCurrent(SocialSdk* sdk) { InstalledService<SocialSdk>::Install(sdk); }

LocalSocial& LocalSocial::Shared() {
    static LocalSocial social;
    return social;
}

LocalSocial::LocalSocial(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Queued and button lambdas hold a weak pointer to alive_, the only lasting owner. Once the object
// is gone their lock() fails and they return before touching it.
LocalSocial::~LocalSocial() { *alive_ = false; }

std::filesystem::path LocalSocial::File(const char* name) const {
    return folder_.empty() ? DataFile::InDataFolder(name) : folder_ / name;
}

void LocalSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    std::weak_ptr<bool> alive = alive_;
    fw::MainThreadQueue::Post([this, alive, onInitComplete = std::move(onInitComplete)] {
        if (!alive.lock()) return;
        // Set before the callback runs, so code in onInitComplete already sees IsInitialized() as
        // true.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocial::ActivateApp() { Append("app_event", kActivateEvent, {}, std::nullopt, {}); }

std::optional<LocalSocial::Account> LocalSocial::ReadAccount() const {
    const auto text = DataFile::Read(File(kAccountFile));
    const auto object = text ? JsonValue::Parse(*text) : std::nullopt;
    const JsonValue* id = object ? object->Find("id") : nullptr;
    const JsonValue* name = object ? object->Find("name") : nullptr;
    // A missing file, unparsable text, or an id or name that is absent or not text all count as
    // not logged in. An empty id does too, but an empty name is accepted: {"id":"7","name":""} is
    // an account.
    if (!id || !name || !id->AsString() || !name->AsString() || id->AsString()->empty()) return std::nullopt;
    return Account{*id->AsString(), *name->AsString()};
}

bool LocalSocial::WriteAccount(const Account& account) const {
    return DataFile::Replace(File(kAccountFile), AccountJson(account));
}

std::optional<std::string> LocalSocial::CurrentUserId() const {
    const auto account = ReadAccount();
    if (!account) return std::nullopt;
    return account->id;
}

void LocalSocial::LogInWithReadPermissions(const std::vector<std::string>&,
                                           std::function<void(const LoginResult&)> callback) {
    // A held callback marks a login as open. The second caller gets its error through the queue,
    // and the first login carries on undisturbed.
    if (loginCallback_) {
        // One login at a time, as the network's own login screen.
        if (callback)
            fw::MainThreadQueue::Post([callback] { callback({false, "a login is already under way", {}}); });
        return;
    }
    loginCallback_ = std::move(callback);
    std::weak_ptr<bool> alive = alive_;
    prompt_ = PlatformPrompt::Show(
        {kPromptName, "Log in", "Continue as " + DesktopUserName() + "?", "Log in", "Cancel"},
        [this, alive] {
            if (alive.lock()) FinishLogin(true);
        },
        [this, alive] {
            if (alive.lock()) FinishLogin(false);
        });
}

bool LocalSocial::AnswerLogin(bool logIn) {
    if (!loginCallback_) return false;
    // Destroying the box runs neither button's action, so FinishLogin is called here, just once.
    // The box may already have been destroyed elsewhere, hence the test.
    if (prompt_) fw::Destroy(prompt_.Get());
    FinishLogin(logIn);
    return true;
}

void LocalSocial::FinishLogin(bool logIn) {
    prompt_ = nullptr;
    // The member is emptied before the callback is called, so the callback can start a new login
    // without being refused. The explicit null below is needed because a moved-from std::function
    // has an unspecified value.
    auto callback = std::move(loginCallback_);
    loginCallback_ = nullptr;
    LoginResult result;
    if (!logIn) {
        result.cancelled = true;
    } else {
        // An account already on file is reused, so a later login keeps the same id and name; only
        // the first one draws an id.
        std::optional<Account> account = ReadAccount();
        if (!account) {
            std::random_device device;
            char id[24];
            // Two 32-bit numbers padded to eight hex digits each: 0x1f and 0xabc give
            // "0000001f00000abc". That is 16 characters and a terminator, within the 24 bytes.
            std::snprintf(id, sizeof id, "%08x%08x", device(), device());
            account = Account{id, DesktopUserName()};
        }
        // The id is reported only once the file is written; otherwise the caller would hear of a
        // login that IsLoggedIn() denies.
        if (WriteAccount(*account)) {
            result.userId = account->id;
        } else {
            result.error = "the account could not be kept";
        }
    }
    if (callback) callback(result);
}

void LocalSocial::Graph(const std::string& path, std::function<void(const GraphResult&)> callback) {
    GraphResult result;
    const auto account = ReadAccount();
    // The path is checked before the login, so an unsupported request gets that error even when
    // nobody is logged in.
    if (path != kMePath) {
        result.error = "unsupported request " + path;
    } else if (!account) {
        result.error = "not logged in";
    } else {
        result.rawResult = AccountJson(*account);
    }
    // Logged like the network's own request log: the path, and the error when there is one.
    SocialParameters logged;
    if (!result.error.empty()) logged["error"] = result.error;
    Append("graph_request", path, logged, std::nullopt, {});
    // The lambda captures the callback and the finished result but not this object, so it needs no
    // alive check.
    if (callback) fw::MainThreadQueue::Post([callback, result] { callback(result); });
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                              const SocialParameters& parameters) {
    Append("app_event", name, parameters, valueToSum, {});
}

void LocalSocial::LogPurchase(double amount, const std::string& currency,
                              const SocialParameters& parameters) {
    // Purchases have no event name, so their lines lack "event": an amount of 4.99 in "USD" is
    // logged with value 4.99, currency "USD" and the params.
    Append("purchase", {}, parameters, amount, currency);
}

// An empty name or currency and an absent value leave their fields out, whereas a value of 0 is
// written. "params" is written even when empty.
void LocalSocial::Append(const std::string& kind, const std::string& name, const SocialParameters& parameters,
                         std::optional<double> value, const std::string& currency) {
    JsonValue params = JsonValue::Object();
    for (const auto& [key, parameter] : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter)) {
            params.Set(key, *text);
        } else {
            params.Set(key, JsonValue::Number(std::get<double>(parameter)));
        }
    }
    JsonValue line = JsonValue::Object();
    line.Set("time", DeviceTime::UnixSecondsNow());
    line.Set("kind", kind);
    if (!name.empty()) line.Set("event", name);
    if (value) line.Set("value", JsonValue::Number(*value));
    if (!currency.empty()) line.Set("currency", currency);
    line.Set("params", std::move(params));
    DataFile::AppendLine(File(kLogFile), line.Dump());
}

// This text is both the file's content and Graph's answer, so that answer carries the id as well.
// ReadAccount looks for the same two keys; change them together.
std::string LocalSocial::AccountJson(const Account& account) {
    JsonValue object = JsonValue::Object();
    object.Set("id", account.id);
    object.Set("name", account.name);
    return object.Dump();
}

std::string LocalSocial::DesktopUserName() {
    const char* user = std::getenv("USER");
    // An unset or empty USER falls back to "Player".
    return user && *user ? user : "Player";
}

}  // namespace fletchwold
