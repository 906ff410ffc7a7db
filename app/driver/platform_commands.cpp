/*
 * Connects three driver commands to the shared local store, analytics and notifications. Install
 * sets the store's mode and registers the handlers; each handler then fetches the shared instance
 * when its command arrives and packs the outcome into a reply. The two listing commands ignore
 * their arguments and change nothing in what they list.
 */
#include "app/driver/platform_commands.h"

#include "app/driver/driver.h"
#include "app/iso_date_time.h"
#include "platform/analytics/local_analytics.h"
#include "platform/notifications/local_notifications.h"
#include "platform/store/local_store.h"

namespace fletchwold {

namespace {

// store finish PRODUCT ok|fail: the player pays for, or is refused, the purchase waiting for an answer.
DriverReply StoreFinish(const std::vector<std::string>& args) {
    const std::string& product = args[1];
    LocalStore& store = LocalStore::Shared();
    const bool answered = args[2] == "ok"
                              ? store.CompletePurchase(product)
                              : store.FailPurchase(product, PurchaseFailureReason::PaymentDeclined);
    // Both store calls report whether they found a purchase to answer, so a script that finishes
    // too early gets a failure instead of a silent success.
    if (!answered) return DriverReply::Fail("no purchase of " + product + " is waiting");
    return DriverReply::Ok();
}

// Names keep the order and the repeats of the stored list; with no events the answer is an empty
// array.
DriverReply Events(const std::vector<std::string>&) {
    JsonValue names = JsonValue::Array();
    for (const std::string& name : LocalAnalytics::Shared().events()) names.Push(name);
    JsonValue fields = JsonValue::Object();
    fields.Set("events", std::move(names));
    return DriverReply::Ok(std::move(fields));
}

DriverReply Notifications(const std::vector<std::string>&) {
    JsonValue pending = JsonValue::Array();
    for (const NotificationSdk::Pending& kept : LocalNotifications::Shared().PendingNotifications()) {
        JsonValue entry = JsonValue::Object();
        entry.Set("title", kept.notification.title);
        entry.Set("text", kept.notification.text);
        // The fire time is a tick count, written in the same form as the driver's clock, so
        // fractions of a second are dropped.
        entry.Set("due", IsoDateTime::FormatTicks(kept.notification.fireTime));
        pending.Push(std::move(entry));
    }
    JsonValue fields = JsonValue::Object();
    fields.Set("notifications", std::move(pending));
    return DriverReply::Ok(std::move(fields));
}

}  // namespace

void PlatformCommands::Install(const AppConfig& config) {
    // Every configured mode other than Offline starts the store as Ready.
    LocalStore::Shared().SetMode(config.store == AppConfig::StoreMode::Offline ? LocalStore::Mode::Offline
                                                                               : LocalStore::Mode::Ready);
    Driver::RegisterCommand("store", StoreFinish);
    Driver::RegisterCommand("events", Events);
    Driver::RegisterCommand("notifications", Notifications);
}

}  // namespace fletchwold
