#pragma once
#include <string>

#include "engine/object/behaviour.h"
#include "platform/remote_config/dependency_status.h"

namespace fletchwold {

/// Fetches the two tuning values of remote configuration once a run and writes them into the saved
/// game's GameConfig, where the advertising policy reads them: "time_watchads" (seconds between two
/// full-screen advertisements) and "show_banner". Until a fetch succeeds the saved values apply. The
/// service's continuations arrive on the main thread. Lives under the hub for the whole run.
class FireBaseRemoteController : public fw::Behaviour {
  public:
    void InitializeFirebase();
    /// Fetches from the server (cache expiration zero), then FetchComplete on the main thread.
    void FetchDataAsync();
    /// Applies the fetched values when the fetch succeeded; a failed or pending fetch changes nothing.
    void FetchComplete();

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    std::string TypeName() const override { return "FireBaseRemoteController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;

    bool isFirebaseInitialized = false;

  private:
    /// Whether a fetch has ended this run (for inspection: the values in force before it are the saved ones).
    bool _fetchEnded = false;
};

}  // namespace fletchwold
