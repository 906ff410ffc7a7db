#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "platform/store/apple_extensions.h"
#include "platform/store/extension_provider.h"
#include "platform/store/purchasing.h"
#include "platform/store/store_controller.h"
#include "platform/store/store_journal.h"

namespace fletchwold {

/// The store on the desktop: the catalogue of StoreCatalogue, a confirmation box for each purchase
/// (answered by the player's press or by the driver's `store finish`), and the journal that keeps every
/// paid transaction until the game has processed it, so it is delivered again at the next start if the
/// game was killed first. A purchase the game answers Pending (it could not store the grant) stays in
/// the journal and is delivered again every kRetrySeconds until the game takes it; while the journal
/// itself cannot be written, that is retried too and no new purchase is taken, since none could be
/// kept: a purchase whose record does not reach the disk is refused (PurchasingUnavailable), uncharged. In
/// Ready mode it starts a fixed moment after Initialize; Offline it never does (as a store without a
/// connection). Every callback reaches the listener on the main thread.
class LocalStore final : public Purchasing,
                         public StoreController,
                         public ExtensionProvider,
                         public AppleExtensions {
  public:
    enum class Mode { Ready, Offline };

    /// Unscaled seconds from Initialize to the store's answer.
    static constexpr double kStartSeconds = 0.2;
    /// Unscaled seconds between deliveries of a purchase the game could not take yet.
    static constexpr double kRetrySeconds = 5.0;
    /// The journal's file in the data folder.
    static constexpr const char* kJournalFile = "store_journal.jsonl";
    /// Name of the confirmation box's root object.
    static constexpr const char* kPromptName = "StorePrompt";

    /// The process's local store, with its journal in the data folder.
    static LocalStore& Shared();

    /// A store whose journal is `journalFile`; empty: the journal file of the data folder, looked up
    /// when the store starts.
    explicit LocalStore(std::filesystem::path journalFile = {});
    ~LocalStore() override;

    void SetMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    bool initialized() const { return initialized_; }

    // Purchasing
    void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder) override;
    // StoreController
    const std::vector<Product>& products() const override { return products_; }
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    // ExtensionProvider
    AppleExtensions* GetAppleExtensions() override { return this; }
    // AppleExtensions
    void RestoreTransactions(std::function<void(bool success)> done) override;

    /// The product whose purchase waits for an answer, if any.
    std::optional<std::string> WaitingPurchase() const { return waiting_; }
    /// Answers the waiting purchase of `productId`: paid (the game gets the purchase) or refused with
    /// `failure`. False when no purchase of that product waits.
    bool CompletePurchase(const std::string& productId);
    bool FailPurchase(const std::string& productId, PurchaseFailureReason failure);

    /// The paid transactions the game has not processed yet.
    const std::vector<StoreJournal::Entry>& unprocessed() const { return journal_.entries(); }

  private:
    void Start(std::vector<std::pair<std::string, ProductType>> requested);
    void DeliverUnprocessed();
    /// Delivers the open purchases again later (and rewrites a journal that failed to), once at a time.
    void RetryLater();
    void Deliver(const Product& purchased);
    void ReportFailure(const Product& product, PurchaseFailureReason reason);
    void ClosePrompt();
    static std::string NewTransactionId();

    Mode mode_ = Mode::Ready;
    std::filesystem::path journalFile_;
    StoreJournal journal_;
    std::shared_ptr<StoreListener> listener_;
    std::vector<Product> products_;
    bool initialized_ = false;
    std::optional<std::string> waiting_;
    bool retrying_ = false;
    fw::Ref<fw::GameObject> prompt_;
    /// Read by queued work to tell whether this store still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fletchwold
