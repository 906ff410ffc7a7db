#pragma once
#include <filesystem>
#include <vector>

#include "platform/notifications/notification_sdk.h"

namespace fletchwold {

/// Local notifications on the desktop: the registered channels and the pending schedule are kept in one
/// JSON file of the data folder, so they outlast the run as a phone's would. Nothing pops up; the driver's
/// `notifications` lists the schedule. A missing or damaged file reads as nothing registered.
class LocalNotifications final : public NotificationSdk {
  public:
    static constexpr const char* kFile = "notifications.json";

    /// The process's notifications, kept in the data folder.
    static LocalNotifications& Shared();
    /// Kept in `file`; empty: the file of the data folder, looked up at each use.
    explicit LocalNotifications(std::filesystem::path file = {});

    void CancelAllNotifications() override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    /// The notifications still to come, in the order they were sent.
    std::vector<Pending> PendingNotifications() const;
    std::vector<NotificationChannel> Channels() const;

  private:
    struct State {
        std::vector<NotificationChannel> channels;
        std::vector<Pending> pending;
    };
    State Load() const;
    void Store(const State& state) const;
    std::filesystem::path File() const;

    std::filesystem::path file_;
};

}  // namespace fletchwold
