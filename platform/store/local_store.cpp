/*
 * Runs a purchase from request to acknowledgement, with the journal as the source of truth for
 * what the game still owes an answer to. InitiatePurchase puts the product id in waiting_ and
 * shows the prompt; CompletePurchase or FailPurchase takes the answer, and a paid purchase goes
 * through Deliver, which journals it before calling the listener. DeliverUnprocessed replays what
 * the journal still holds after a start, on a restore and on the retry timer. Work queued for
 * later that uses the store holds a weak pointer to alive_ and does nothing once the store is
 * gone.
 */
#include "platform/store/local_store.h"

#include <cstdio>
#include <random>
#include <utility>

#include "engine/app/clock.h"
#include "engine/app/log.h"
#include "engine/tasks/main_thread_queue.h"
#include "platform/device/installed_service.h"
#include "platform/files/data_file.h"
#include "platform/prompt/platform_prompt.h"
#include "platform/store/store_catalogue.h"

namespace fletchwold {

// The fallback argument is evaluated on every call, so the local store is constructed even when
// another service is installed; its journal file is not read before Start.
Purchasing& Purchasing::Current() { return InstalledService<Purchasing>::Current(LocalStore::Shared()); }

void Purchasing::SetCurrent(Purchasing* purchasing) { InstalledService<Purchasing>::Install(purchasing); }

LocalStore& LocalStore::Shared() {
    static LocalStore store;
    return store;
}

// journal_ reads the member, since the parameter has been moved from by then; this needs
// journalFile_ to stay declared before journal_.
LocalStore::LocalStore(std::filesystem::path journalFile)
    : journalFile_(std::move(journalFile)), journal_(journalFile_) {}

LocalStore::~LocalStore() { *alive_ = false; }

void LocalStore::Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder) {
    // A new connection: whatever the last one listed or waited for is gone with it.
    listener_ = std::move(listener);
    initialized_ = false;
    products_.clear();
    waiting_.reset();
    ClosePrompt();
    // Offline leaves initialized_ false and tells the listener nothing, so later purchases are
    // refused as PurchasingUnavailable.
    if (mode_ == Mode::Offline) return;
    std::weak_ptr<bool> alive = alive_;
    // The product list is copied into the task because the builder may be gone when it runs.
    fw::MainThreadQueue::PostAfter(kStartSeconds, [this, alive, requested = builder.products()]() mutable {
        if (alive.lock()) Start(std::move(requested));
    });
}

void LocalStore::Start(std::vector<std::pair<std::string, ProductType>> requested) {
    products_.clear();
    bool anyAvailable = false;
    for (const auto& [id, type] : requested) {
        Product product;
        product.definition = {id, id, type};
        // A product missing from the catalogue stays in the list as unavailable, and one known
        // product is enough to start: with three requested and one found, the start succeeds. An
        // empty request fails like one with no known product.
        if (const auto metadata = StoreCatalogue::Find(id)) {
            product.metadata = *metadata;
            product.availableToPurchase = true;
            anyAvailable = true;
        }
        products_.push_back(std::move(product));
    }
    if (!listener_) return;
    if (!anyAvailable) {
        listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    if (journalFile_.empty()) journal_ = StoreJournal(DataFile::InDataFolder(kJournalFile));
    journal_.Load();
    // Set before the callback so that the listener can already buy from inside OnInitialized; open
    // purchases follow only once it has the controller.
    initialized_ = true;
    listener_->OnInitialized(this, this);
    DeliverUnprocessed();
}

void LocalStore::DeliverUnprocessed() {
    // Copied: processing a transaction removes it from the journal.
    const std::vector<StoreJournal::Entry> entries = journal_.entries();
    for (const StoreJournal::Entry& entry : entries) {
        const Product* listed = WithID(entry.product);
        // A paid product that is no longer requested is still delivered, under its bare id and as
        // a Consumable, because the journal keeps no type. The copy keeps the transaction id out
        // of products_.
        Product purchased =
            listed ? *listed
                   : Product{{entry.product, entry.product, ProductType::Consumable}, {}, false, {}};
        purchased.transactionID = entry.transaction;
        if (!listener_) return;
        if (listener_->ProcessPurchase({purchased}) == PurchaseProcessingResult::Complete)
            journal_.Remove(entry.transaction);
        else
            RetryLater();
    }
    // Catches a removal that failed to reach the disk: the entry has left memory and is not
    // replayed in this run, but the file still has to be rewritten.
    if (journal_.dirty()) RetryLater();
}

void LocalStore::RetryLater() {
    // Three Pending answers in one pass share a single timer.
    if (retrying_) return;
    retrying_ = true;
    std::weak_ptr<bool> alive = alive_;
    fw::MainThreadQueue::PostAfter(kRetrySeconds, [this, alive] {
        if (!alive.lock()) return;
        // Cleared before the delivery below, which may need to schedule the next retry. Sync's
        // result can be ignored because that delivery checks dirty() itself.
        retrying_ = false;
        if (!initialized_) return;
        journal_.Sync();
        DeliverUnprocessed();
    });
}

// The pointer refers into products_ and dangles once Initialize or Start rebuilds the list.
const Product* LocalStore::WithID(const std::string& id) const {
    for (const Product& product : products_) {
        if (product.definition.id == id) return &product;
    }
    return nullptr;
}

// Refusals go through the queue, so the caller returns before the listener hears of them.
// Availability is read from the store's own list, not from the product passed in.
void LocalStore::InitiatePurchase(const Product& product) {
    if (!initialized_) return ReportFailure(product, PurchaseFailureReason::PurchasingUnavailable);
    const Product* listed = WithID(product.definition.id);
    if (!listed || !listed->availableToPurchase)
        return ReportFailure(product, PurchaseFailureReason::ProductUnavailable);
    if (waiting_) return ReportFailure(product, PurchaseFailureReason::ExistingPurchasePending);
    // A purchase is only taken when it can be recorded until the game has it.
    if (!journal_.Sync()) return ReportFailure(product, PurchaseFailureReason::PurchasingUnavailable);

    const std::string id = listed->definition.id;
    waiting_ = id;
    std::weak_ptr<bool> alive = alive_;
    prompt_ = PlatformPrompt::Show(
        {kPromptName, "Confirm your purchase",
         listed->metadata.localizedTitle + "\n" + listed->metadata.localizedPriceString, "Buy", "Cancel"},
        [this, alive, id] {
            if (alive.lock()) CompletePurchase(id);
        },
        [this, alive, id] {
            if (alive.lock()) FailPurchase(id, PurchaseFailureReason::UserCancelled);
        });
}

bool LocalStore::CompletePurchase(const std::string& productId) {
    // An empty waiting_ equals no string, so this also rejects a second answer or one that comes
    // after a new Initialize.
    if (waiting_ != productId) return false;
    waiting_.reset();
    ClosePrompt();
    // The unchecked lookup relies on waiting_ being set only to a listed id and on Initialize
    // clearing it together with the list. Returning true means the answer was taken; Deliver may
    // still refuse the purchase through the listener.
    Product purchased = *WithID(productId);
    purchased.transactionID = NewTransactionId();
    Deliver(purchased);
    return true;
}

bool LocalStore::FailPurchase(const std::string& productId, PurchaseFailureReason failure) {
    if (waiting_ != productId) return false;
    // Reset before the listener is called, so that it can start another purchase from its
    // callback.
    waiting_.reset();
    ClosePrompt();
    if (listener_) listener_->OnPurchaseFailed(*WithID(productId), failure);
    return true;
}

void LocalStore::Deliver(const Product& purchased) {
    // On the disk before the game hears of it: from here on the purchase survives a crash. A payment that
    // cannot be recorded is not taken, so nothing is charged that a crash could lose.
    if (!journal_.Add({purchased.transactionID, purchased.definition.id})) {
        fw::Log::Error("store: the purchase of " + purchased.definition.id +
                       " cannot be journalled; it is refused and nothing is charged");
        return ReportFailure(purchased, PurchaseFailureReason::PurchasingUnavailable);
    }
    // Without a listener the purchase stays in the journal for a later delivery.
    if (!listener_) return;
    if (listener_->ProcessPurchase({purchased}) == PurchaseProcessingResult::Complete)
        journal_.Remove(purchased.transactionID);
    else
        RetryLater();
    if (journal_.dirty()) RetryLater();
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // Only the transaction id matters here; one the journal does not hold counts as already
    // removed.
    if (!journal_.Remove(product.transactionID)) RetryLater();
}

void LocalStore::RestoreTransactions(std::function<void(bool success)> done) {
    const bool started = initialized_;
    if (started) DeliverUnprocessed();
    // Posted after the deliveries above have run, with the state read at the call; a store that
    // has not started reports false.
    if (done) fw::MainThreadQueue::Post([done = std::move(done), started] { done(started); });
}

void LocalStore::ReportFailure(const Product& product, PurchaseFailureReason reason) {
    if (!listener_) return;
    std::weak_ptr<bool> alive = alive_;
    // The product is captured by value because the caller's reference may not outlive the call,
    // and listener_ is tested again because it can change in between.
    fw::MainThreadQueue::Post([this, alive, product, reason] {
        if (alive.lock() && listener_) listener_->OnPurchaseFailed(product, reason);
    });
}

void LocalStore::ClosePrompt() {
    if (prompt_) fw::Destroy(prompt_.Get());
    prompt_ = nullptr;
}

std::string LocalStore::NewTransactionId() {
    // Unique across runs even when the device clock is set back or repeats (the driver's --clock).
    static std::random_device device;
    static uint64_t sequence = 0;
    // One draw fills the upper 32 bits and the other the lower: 1 and 2 give 0000000100000002. The
    // sequence separates ids within a run. The longest text is 64 characters plus the terminator,
    // within the 80 of the buffer.
    const uint64_t nonce = (static_cast<uint64_t>(device()) << 32) ^ device();
    char text[80];
    std::snprintf(text, sizeof text, "LOCAL-%lld-%llu-%016llx",
                  static_cast<long long>(fw::Clock::Current().UtcNowTicks()),
                  static_cast<unsigned long long>(++sequence), static_cast<unsigned long long>(nonce));
    return text;
}

}  // namespace fletchwold
