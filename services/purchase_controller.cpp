#include "services/purchase_controller.h"

#include <algorithm>
#include <iterator>

#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/app/log.h"
#include "engine/object/inspect_writer.h"
#include "engine/object/ref.h"
#include "platform/device/runtime_platform.h"
#include "platform/store/apple_extensions.h"
#include "platform/store/configuration_builder.h"
#include "platform/store/extension_provider.h"
#include "platform/store/purchasing.h"
#include "platform/store/store_controller.h"
#include "platform/store/store_listener.h"
#include "services/analytics_controller.h"

namespace fletchwold {

StoreController* PurchaseController::m_StoreController = nullptr;
ExtensionProvider* PurchaseController::m_StoreExtensionProvider = nullptr;

namespace {

/// The store holds its listener for as long as it runs; this one reaches the controller through a
/// checked reference, so a store callback after the controller is gone does nothing (and answers Pending,
/// so no purchase is closed ungranted).
class Listener final : public StoreListener {
  public:
    explicit Listener(PurchaseController* controller) : controller_(controller) {}

    void OnInitialized(StoreController* controller, ExtensionProvider* extensions) override {
        if (controller_) controller_->OnInitialized(controller, extensions);
        fw::Log::Info("OnInitialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        if (controller_) controller_->OnInitializeFailed(reason);
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        return controller_ ? controller_->ProcessPurchase(args) : PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        if (controller_) controller_->OnPurchaseFailed(product, reason);
    }

  private:
    fw::Ref<PurchaseController> controller_;
};

}  // namespace

PurchaseController::PurchaseController() = default;
PurchaseController::~PurchaseController() = default;

void PurchaseController::Start() {
    if (!m_StoreController) InitializePurchasing();
}

void PurchaseController::InitializePurchasing() {
    if (IsInitialized()) return;
    ConfigurationBuilder builder;
    for (const char* product : kProducts) builder.AddProduct(product, ProductType::Consumable);
    _listener = std::make_shared<Listener>(this);
    Purchasing::Current().Initialize(_listener, builder);
}

bool PurchaseController::IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

void PurchaseController::OnInitialized(StoreController* controller, ExtensionProvider* extensions) {
    fw::Log::Info("OnInitialized: PASS");
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

void PurchaseController::OnInitializeFailed(InitializationFailureReason error) {
    fw::Log::Info("OnInitializeFailed InitializationFailureReason:" + ToString(error));
}

void PurchaseController::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) {
        fw::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        fw::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    fw::Log::Info("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
}

PurchaseProcessingResult PurchaseController::ProcessPurchase(const PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.definition.id;
    const std::string& transaction = args.purchasedProduct.transactionID;
    fletchwold::GameController* hub = GameController();
    Preference& preference = Preference::Instance();
    // Granted and saved in an earlier run that ended before the store heard of it: only close it now.
    if (!transaction.empty() && preference.DataGame.IsGranted(transaction)) {
        fw::Log::Info("ProcessPurchase: '" + id + "' already granted, closing " + transaction);
        return PurchaseProcessingResult::Complete;
    }
    // Without the hub nothing can be granted; the store keeps the purchase for the next start.
    if (!hub) return PurchaseProcessingResult::Pending;
    const char* const* known = std::find(std::begin(kProducts), std::end(kProducts), id);
    if (known == std::end(kProducts)) return PurchaseProcessingResult::Complete;

    // The grant and its transaction id reach storage together before anything is shown or closed. A
    // grant that cannot be stored is taken back whole: the store keeps the purchase open and delivers it
    // again, so it is granted exactly once, when the game can keep it.
    const DataGame before = preference.DataGame;
    hub->GrantPurchase(id);
    if (!transaction.empty()) preference.DataGame.RecordGranted(transaction);
    if (!preference.SaveDataAndWait()) {
        preference.DataGame = before;
        fw::Log::Error("ProcessPurchase: the game could not be stored; '" + id + "' (" + transaction +
                       ") stays open at the store");
        ToastSink::Show(TextData::PURCHASE_WAITS_FOR_SPACE);
        return PurchaseProcessingResult::Pending;
    }
    hub->ShowPurchase(id);
    // Reported once, after the grant is stored: a replay of this transaction is only closed above.
    AnalyticsController::LogInApp(args);
    return PurchaseProcessingResult::Complete;
}

void PurchaseController::OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) {
    // The player confirmed and nothing came of it: say so rather than leave the press unanswered.
    if (failureReason == PurchaseFailureReason::PurchasingUnavailable)
        ToastSink::Show(TextData::PURCHASE_NOT_TAKEN);
    fw::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                  "', PurchaseFailureReason: " + ToString(failureReason));
}

std::string PurchaseController::GetPrice(const std::string& product) const {
    if (!IsInitialized()) return {};
    const Product* listed = m_StoreController->WithID(product);
    return listed ? listed->metadata.localizedPriceString : std::string();
}

double PurchaseController::GetRealPrice(const std::string& product) const {
    if (!IsInitialized()) return 0.0;
    const Product* listed = m_StoreController->WithID(product);
    return listed ? listed->metadata.localizedPrice : 0.0;
}

void PurchaseController::RestorePurchases() {
    if (!IsInitialized()) {
        fw::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const RuntimePlatform platform = CurrentRuntimePlatform();
    if (platform != RuntimePlatform::IPhonePlayer && platform != RuntimePlatform::OSXPlayer) {
        fw::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                      ToString(platform));
        return;
    }
    fw::Log::Info("RestorePurchases started ...");
    AppleExtensions* apple = m_StoreExtensionProvider->GetAppleExtensions();
    if (!apple) return;
    apple->RestoreTransactions([](bool result) {
        fw::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "true" : "false") +
                      ". If no further messages, no purchases available to restore.");
    });
}

void PurchaseController::ResetStoreForTests() {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
}

void PurchaseController::Inspect(fw::InspectWriter& out) const {
    out.Field("IsInitialized", IsInitialized());
}

}  // namespace fletchwold
