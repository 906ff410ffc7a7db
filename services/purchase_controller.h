#pragma once
#include <memory>
#include <string>

#include "core/base_controller.h"
#include "platform/store/product.h"
#include "platform/store/purchase_event_args.h"
#include "platform/store/store_results.h"

namespace fletchwold {

class ExtensionProvider;
class StoreController;
class StoreListener;

/// The game's side of the in-app store: registers the eight products at start, starts purchases for the
/// shop and the offer, gives their localized prices, and grants what the store reports as bought. A
/// purchase is granted and the game stored, with the transaction's id, before it is shown, reported or
/// answered as processed: killed at any moment, the game neither loses a paid purchase (the store
/// delivers it again at the next start) nor grants it twice (a delivered transaction already in the saved
/// game is only closed). A grant that cannot be stored is taken back and the purchase stays open at the
/// store. Lives under the hub for the whole run. Main thread only.
class PurchaseController : public BaseController {
  public:
    static constexpr const char* PackageGem1 = "fletchwold.package.gem.1";
    static constexpr const char* PackageGem2 = "fletchwold.package.gem.2";
    static constexpr const char* PackageGem3 = "fletchwold.package.gem.3";
    static constexpr const char* PackageGem4 = "fletchwold.package.gem.4";
    static constexpr const char* PackageGem5 = "fletchwold.package.gem.5";
    static constexpr const char* PackageGem6 = "fletchwold.package.gem.6";
    static constexpr const char* StarterPackage = "fletchwold.product.starter";
    static constexpr const char* SuperPackage = "fletchwold.product.superoffer";
    /// The products in the order they are registered with the store.
    static constexpr const char* kProducts[] = {PackageGem1, PackageGem2, PackageGem3,    PackageGem4,
                                                PackageGem5, PackageGem6, StarterPackage, SuperPackage};

    PurchaseController();
    ~PurchaseController() override;

    /// Asks the store to start with the eight products, unless it has already.
    void InitializePurchasing();
    bool IsInitialized() const;
    /// Starts buying `productId`; the outcome comes later through ProcessPurchase or OnPurchaseFailed.
    void BuyProduct(const std::string& productId);
    /// The store's localized price text ("€5.49"); empty when the store cannot tell.
    std::string GetPrice(const std::string& product) const;
    /// The store's price as a number; 0 when the store cannot tell.
    double GetRealPrice(const std::string& product) const;
    /// Asks the store to deliver again the purchases not yet closed, where the platform offers it.
    void RestorePurchases();

    // The store's callbacks.
    void OnInitialized(StoreController* controller, ExtensionProvider* extensions);
    void OnInitializeFailed(InitializationFailureReason error);
    /// Grants a completed purchase, stores the game, then shows and reports the purchase; Pending, with
    /// the grant taken back, when the game could not be stored (the store keeps the transaction open and
    /// delivers it again).
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args);
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason);

    /// Forgets the started store, so the next start connects afresh (a test's new run).
    static void ResetStoreForTests();

    std::string TypeName() const override { return "PurchaseController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Start() override;

  private:
    // Static so that they outlive the component, as the store does.
    static StoreController* m_StoreController;
    static ExtensionProvider* m_StoreExtensionProvider;

    /// Forwards the store's callbacks while this component lives.
    std::shared_ptr<StoreListener> _listener;
};

}  // namespace fletchwold
