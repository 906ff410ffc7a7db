#pragma once
#include "platform/store/product.h"
#include "platform/store/purchase_event_args.h"
#include "platform/store/store_results.h"

namespace fletchwold {

class ExtensionProvider;
class StoreController;

/// The game's side of the store: every callback arrives on the main thread.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    /// The store is ready; both objects live as long as the store.
    virtual void OnInitialized(StoreController* controller, ExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase completed (now, or in an earlier run and never closed).
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace fletchwold
