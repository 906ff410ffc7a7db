/*
 * Runs one chain of steps when the component starts: a dependency check, initialisation, a fetch,
 * and then a copy of two fetched values into the saved game's settings. Each step starts the next,
 * and a failed check or fetch ends the chain with the settings as they were. Both asynchronous
 * steps hold a checked reference to the component and do nothing once it is gone.
 */
#include "services/fire_base_remote_controller.h"

#include "core/preference.h"
#include "engine/object/inspect_writer.h"
#include "engine/object/ref.h"
#include "platform/remote_config/remote_config_sdk.h"

namespace fletchwold {

namespace {
constexpr const char* kTimeWatchAds = "time_watchads";
constexpr const char* kShowBanner = "show_banner";
}  // namespace

void FireBaseRemoteController::Start() {
    // The continuation runs on the main thread, maybe after this component is gone.
    fw::Ref<FireBaseRemoteController> self = this;
    RemoteConfigSdk::Current().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (!self) return;
        self->dependencyStatus = status;
        // Any other status ends here for this run: nothing is retried.
        if (status == DependencyStatus::Available) self->InitializeFirebase();
    });
}

void FireBaseRemoteController::InitializeFirebase() {
    isFirebaseInitialized = true;
    FetchDataAsync();
}

void FireBaseRemoteController::FetchDataAsync() {
    fw::Ref<FireBaseRemoteController> self = this;
    RemoteConfigSdk::Current().FetchAsync(0.0, [self] {
        if (self) self->FetchComplete();
    });
}

void FireBaseRemoteController::FetchComplete() {
    // Set before the status test, so a failed fetch counts as ended too.
    _fetchEnded = true;
    RemoteConfigSdk& config = RemoteConfigSdk::Current();
    if (config.lastFetchStatus() != LastFetchStatus::Success) return;
    // Activation has to come before the two reads below: until then the getters do not answer from
    // the newly fetched values.
    config.ActivateFetched();
    GameConfig& saved = Preference::Instance().DataGame.GameConfig;
    saved.TimeCanWatchAds = static_cast<float>(config.GetLong(kTimeWatchAds));
    saved.ShowBanner = config.GetBool(kShowBanner);
}

void FireBaseRemoteController::Inspect(fw::InspectWriter& out) const {
    out.Field("isFirebaseInitialized", isFirebaseInitialized);
    out.Field("fetchEnded", _fetchEnded);
    // Read from the live settings, so before a fetch ends this shows the values in force.
    const GameConfig& saved = Preference::Instance().DataGame.GameConfig;
    out.Field("TimeCanWatchAds", saved.TimeCanWatchAds);
    out.Field("ShowBanner", saved.ShowBanner);
}

}  // namespace fletchwold
