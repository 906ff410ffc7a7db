/*
 * Keeps notification channels and pending notifications in one JSON file rather than in memory.
 * Each change loads the whole state, edits it and stores it whole, and each query loads it afresh,
 * so two objects on the same file see each other's finished changes. Load and Store have to agree
 * on the key names, as a renamed key would read as absent. The shared object is what
 * NotificationSdk::Current gives until another implementation is installed.
 */
#include "platform/notifications/local_notifications.h"

#include <algorithm>
#include <utility>

#include "engine/app/log.h"
#include "platform/device/installed_service.h"
#include "platform/files/data_file.h"
#include "platform/json/json_value.h"

namespace fletchwold {

namespace {
// Indexed by the numeric value of Importance, so the names have to stand in the order of the
// enumerators. They are also the words stored in the file.
constexpr const char* kImportanceNames[] = {"low", "default", "high"};

const char* ImportanceName(NotificationChannel::Importance importance) {
    return kImportanceNames[static_cast<int>(importance)];
}

// Takes a pointer so that an absent or non-text field can be passed as null; that and an unlisted
// word both give Default.
NotificationChannel::Importance ImportanceNamed(const std::string* name) {
    for (int i = 0; i < 3; ++i) {
        if (name && *name == kImportanceNames[i]) return static_cast<NotificationChannel::Importance>(i);
    }
    return NotificationChannel::Importance::Default;
}

// A missing key and a value of another kind both read as empty text, so an incomplete entry still
// loads.
std::string Text(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Find(key);
    const std::string* text = value ? value->AsString() : nullptr;
    return text ? *text : std::string();
}
}  // namespace

NotificationSdk& NotificationSdk::Current() {
    return InstalledService<NotificationSdk>::Current(LocalNotifications::Shared());
}

void NotificationSdk::SetCurrent(NotificationSdk* sdk) { InstalledService<NotificationSdk>::Install(sdk); }

LocalNotifications& LocalNotifications::Shared() {
    static LocalNotifications notifications;
    return notifications;
}

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {}

// Worked out at each call, so an object made without a path follows the data folder as it is at
// that moment.
std::filesystem::path LocalNotifications::File() const {
    return file_.empty() ? DataFile::InDataFolder(kFile) : file_;
}

void LocalNotifications::CancelAllNotifications() {
    State state = Load();
    // Registered channels stay in the file; only the waiting notifications go.
    state.pending.clear();
    Store(state);
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    State state = Load();
    // Registering an id again replaces its channel and moves it to the end of the list.
    std::erase_if(state.channels, [&](const NotificationChannel& kept) { return kept.id == channel.id; });
    state.channels.push_back(channel);
    Store(state);
}

void LocalNotifications::SendNotification(const LocalNotification& notification,
                                          const std::string& channelId) {
    State state = Load();
    // Nothing is compared with what is waiting, so sending the same notification twice keeps two
    // entries.
    state.pending.push_back({notification, channelId});
    Store(state);
}

std::vector<NotificationSdk::Pending> LocalNotifications::PendingNotifications() const {
    return Load().pending;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const { return Load().channels; }

LocalNotifications::State LocalNotifications::Load() const {
    State state;
    const auto text = DataFile::Read(File());
    const auto document = text ? JsonValue::Parse(*text) : std::nullopt;
    // A missing file and text that Parse refuses both count as an empty state, and the next Store
    // then writes over the file.
    if (!document) return state;
    if (const JsonValue* channels = document->Find("channels")) {
        for (const JsonValue& channel : channels->elements()) {
            const JsonValue* importance = channel.Find("importance");
            state.channels.push_back({Text(channel, "id"), Text(channel, "name"),
                                      ImportanceNamed(importance ? importance->AsString() : nullptr),
                                      Text(channel, "description")});
        }
    }
    if (const JsonValue* pending = document->Find("pending")) {
        for (const JsonValue& entry : pending->elements()) {
            const JsonValue* fireTime = entry.Find("fireTime");
            const auto ticks = fireTime ? fireTime->AsInteger() : std::nullopt;
            // An entry without a whole-number time is skipped, and so disappears from the file at
            // the next Store.
            if (!ticks) continue;
            state.pending.push_back(
                {{Text(entry, "title"), Text(entry, "text"), *ticks}, Text(entry, "channel")});
        }
    }
    return state;
}

void LocalNotifications::Store(const State& state) const {
    JsonValue document = JsonValue::Object();
    // This reference leads into the document's members, and adding a second key may move them. The
    // channels therefore have to be filled in before "pending" is set.
    JsonValue& channels = document.Set("channels", JsonValue::Array());
    for (const NotificationChannel& channel : state.channels) {
        JsonValue entry = JsonValue::Object();
        entry.Set("id", channel.id);
        entry.Set("name", channel.name);
        entry.Set("importance", ImportanceName(channel.importance));
        entry.Set("description", channel.description);
        channels.Push(std::move(entry));
    }
    JsonValue& pending = document.Set("pending", JsonValue::Array());
    for (const Pending& kept : state.pending) {
        JsonValue entry = JsonValue::Object();
        entry.Set("title", kept.notification.title);
        entry.Set("text", kept.notification.text);
        // Local ticks (100 ns since 0001-01-01), as the device's own clock reads.
        entry.Set("fireTime", static_cast<long long>(kept.notification.fireTime));
        entry.Set("channel", kept.channelId);
        pending.Push(std::move(entry));
    }
    // The public methods return nothing, so the log is the only sign of a failed write; the
    // earlier file stays in place.
    if (!DataFile::Replace(File(), document.Dump()))
        fw::Log::Error("notifications: cannot write " + File().string());
}

}  // namespace fletchwold
