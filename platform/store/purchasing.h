#pragma once
#include <memory>

#include "platform/store/configuration_builder.h"
#include "platform/store/store_listener.h"

namespace fletchwold {

/// The in-app purchasing service: the game's way into a store. An adapter of a mobile store
/// implements it; the local store stands in on the desktop.
class Purchasing {
  public:
    virtual ~Purchasing() = default;
    /// Starts the store for the products of `builder`; the outcome, and then every purchase,
    /// reaches `listener` on the main thread.
    virtual void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder) = 0;

    /// The installed service: the local store unless another was installed.
    static Purchasing& Current();
    /// Installs a service (not owned; must outlive its use); null restores the local store.
    static void SetCurrent(Purchasing* purchasing);
};

}  // namespace fletchwold
