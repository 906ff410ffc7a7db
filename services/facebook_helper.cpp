/*
 * Connects the game to the social SDK: Awake starts it if needed, and the fetch and login methods
 * then work through its asynchronous answers. FetchFacebookFriendInfo picks the path: a logged-in
 * player goes straight to FetchMyInfo, others pass through a login first and reach the same fetch
 * from its callback. Login state and user id are asked of the SDK each time, so nothing here can
 * fall out of step with it.
 */
#include "services/facebook_helper.h"

#include <utility>

#include "engine/object/ref.h"
#include "platform/social/social_sdk.h"

namespace fletchwold {

std::vector<std::string> FacebookHelper::readPermissions;

namespace {
constexpr const char* kMyInfoPath = "/me?fields=name";
constexpr const char* kPicturePath = "/picture?type=normal";
}  // namespace

void FacebookHelper::Awake() {
    SocialSdk& social = SocialSdk::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
        initSuccess();
        return;
    }
    // The SDK answers later; the helper may be gone by then.
    fw::Ref<FacebookHelper> self = this;
    social.Init([self] {
        // Outside the test on purpose of order: activation concerns the app and runs even if the
        // helper is gone, while initSuccess needs the object.
        SocialSdk::Current().ActivateApp();
        if (self) self->initSuccess();
    });
}

void FacebookHelper::initSuccess() {
    if (IsLoggedIn()) FetchMyInfo(nullptr);
}

bool FacebookHelper::IsLoggedIn() const { return SocialSdk::Current().IsLoggedIn(); }

void FacebookHelper::FetchMyInfo(std::function<void()> callBack) {
    SocialSdk::Current().Graph(kMyInfoPath, [callBack = std::move(callBack)](const GraphResult& result) {
        // On an error the callback is dropped without a call, so a caller must not count on it to
        // end a waiting state.
        if (!result.error.empty()) return;
        if (callBack) callBack();
    });
}

void FacebookHelper::LoginWithCallBack(std::function<void(const LoginResult&)> callBack) {
    SocialSdk& social = SocialSdk::Current();
    if (social.IsInitialized()) {
        social.LogInWithReadPermissions({}, std::move(callBack));
        return;
    }
    social.Init(
        [callBack = std::move(callBack)]() mutable {
            // Moving the callback out is what makes the lambda mutable, and it leaves nothing
            // behind for a second run.
            SocialSdk::Current().LogInWithReadPermissions({}, std::move(callBack));
        },
        [](bool) {});
}

void FacebookHelper::LoginWithCallBack(std::function<void()> callBack) {
    fw::Ref<FacebookHelper> self = this;
    // The lambda takes a LoginResult, which selects the other overload; one without a parameter
    // would call this method again without end.
    LoginWithCallBack([self, callBack = std::move(callBack)](const LoginResult&) {
        if (self) self->FetchMyInfo(callBack);
    });
}

void FacebookHelper::FetchFacebookFriendInfo(std::function<void()> callBack) {
    if (IsLoggedIn()) {
        FetchMyInfo(std::move(callBack));
        return;
    }
    LoginWithCallBack(std::move(callBack));
}

std::optional<std::string> FacebookHelper::getMyID() { return SocialSdk::Current().CurrentUserId(); }

std::string FacebookHelper::GetAvatarUrl(const std::optional<std::string>& userID) {
    return std::string(FW_SOCIAL_GRAPH_URL) + userID.value_or("") + kPicturePath;
}

}  // namespace fletchwold
