#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "platform/notifications/notification_channel.h"

namespace fletchwold {

/// Brings lapsed players back with local notifications: clears what is pending at start and registers
/// the game's channel; each time the game goes to the background or quits it replaces the pending
/// reminders with three, due one, two and seven days later, each with a random text. Lives under the hub
/// for the whole run, so it hears every pause and the quit. Main thread only.
class NotificationController : public fw::Behaviour {
  public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "fletchwold_notification_channel";

    NotificationController();

    void BehaviourStart();
    /// One of the reminder texts, uniformly (each call independently).
    std::string RandomMessage() const;
    /// Cancels every notification, then schedules the three reminders.
    void RegisterNotification();
    void CancelAllNotification();
    /// A notification due `timeSpanSeconds` after the device's local time now.
    void ScheduleNotification(const std::string& title, const std::string& message, int64_t timeSpanSeconds);
    void ScheduleNotificationAndroid(const std::string& title, const std::string& message,
                                     int64_t timeSpanSeconds);
    // Apple devices schedule and authorise nothing here.
    void ScheduleNotificationIOS(const std::string&, const std::string&, int64_t) {}
    void RequestAuthNoti() {}

    std::string TypeName() const override { return "NotificationController"; }

  protected:
    void Start() override { BehaviourStart(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { RegisterNotification(); }

  private:
    std::vector<std::string> notiMsg;
    NotificationChannel m_AndroidNotificationChannel;
};

}  // namespace fletchwold
