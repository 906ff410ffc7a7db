#pragma once
#include <string>
#include <vector>

#include "platform/notifications/local_notification.h"
#include "platform/notifications/notification_channel.h"

namespace fletchwold {

/// The device's local notifications: channels, and notifications scheduled on them. An adapter of a
/// phone's notification package implements it; the local schedule stands in on the desktop. Main
/// thread only.
class NotificationSdk {
  public:
    /// A notification waiting for its time, with the channel it was sent on.
    struct Pending {
        LocalNotification notification;
        std::string channelId;
    };

    virtual ~NotificationSdk() = default;
    /// Cancels every notification of the app, shown or still to come.
    virtual void CancelAllNotifications() = 0;
    /// Registers `channel` (again: replaces the one of that id).
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// Schedules `notification` on the channel `channelId`.
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;

    /// The installed service: the local schedule unless another was installed.
    static NotificationSdk& Current();
    /// Installs a service (not owned; must outlive its use); null restores the local one.
    static void SetCurrent(NotificationSdk* sdk);
};

}  // namespace fletchwold
