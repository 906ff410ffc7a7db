#pragma once
#include <string>

namespace fletchwold {

/// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// Why a purchase did not complete.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The game's answer to a completed purchase: Complete lets the store close the transaction; Pending
/// keeps it open (and delivered again at the next start) until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

/// The reasons' names, as the store's log lines write them.
std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

}  // namespace fletchwold
