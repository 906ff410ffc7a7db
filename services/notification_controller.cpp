/*
 * Keeps a set of local reminders pending while the player is away. Start clears old ones and
 * registers the channel; a pause or a quit then cancels and schedules the whole set again.
 * Scheduling turns each delay into an absolute local time in ticks and sends it on that channel.
 */
#include "services/notification_controller.h"

#include "engine/app/clock.h"
#include "engine/app/random.h"
#include "platform/notifications/notification_sdk.h"

namespace fletchwold {

namespace {
constexpr int64_t kDaySeconds = 24 * 60 * 60;

/// The reminders of one absence: title and delay.
struct Reminder {
    const char* title;
    int64_t afterSeconds;
};
constexpr Reminder kReminders[] = {
    {"Hey You,", 1 * kDaySeconds},
    {"Hey You,", 2 * kDaySeconds},
    {"We miss you", 7 * kDaySeconds},
};
}  // namespace

NotificationController::NotificationController()
    : notiMsg{"Daily gifts awaits you! Go to the game to claim it now!", "Come and conquer the world!"} {}

void NotificationController::BehaviourStart() {
    CancelAllNotification();
    // The channel is registered at start because every later SendNotification names it by id.
    m_AndroidNotificationChannel = {NOTIFICATION_CHANNEL_ID, "Fletchwold Notification Channel",
                                    NotificationChannel::Importance::High, "Generic Notification Channel"};
    NotificationSdk::Current().RegisterNotificationChannel(m_AndroidNotificationChannel);
}

std::string NotificationController::RandomMessage() const {
    // Relies on Range leaving out its upper bound: with the two texts, Range(0, 2) has to give 0
    // or 1.
    return notiMsg[static_cast<size_t>(fw::Random::Range(0, static_cast<int>(notiMsg.size())))];
}

void NotificationController::RegisterNotification() {
    // Cancelling first keeps the set from piling up: a pause followed by a quit leaves three
    // reminders, not six.
    CancelAllNotification();
    for (const Reminder& reminder : kReminders)
        ScheduleNotification(reminder.title, RandomMessage(), reminder.afterSeconds);
}

void NotificationController::CancelAllNotification() { NotificationSdk::Current().CancelAllNotifications(); }

void NotificationController::ScheduleNotification(const std::string& title, const std::string& message,
                                                  int64_t timeSpanSeconds) {
    ScheduleNotificationAndroid(title, message, timeSpanSeconds);
}

void NotificationController::ScheduleNotificationAndroid(const std::string& title, const std::string& message,
                                                         int64_t timeSpanSeconds) {
    // Seconds are scaled to ticks in 64 bits; the one-day reminder adds 86400 * kTicksPerSecond to
    // the current local time.
    const int64_t fireTime =
        fw::Clock::Current().LocalNowTicks() + timeSpanSeconds * fw::Clock::kTicksPerSecond;
    NotificationSdk::Current().SendNotification({title, message, fireTime}, NOTIFICATION_CHANNEL_ID);
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused) RegisterNotification();
}

}  // namespace fletchwold
