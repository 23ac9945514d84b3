#pragma once
// Desktop stand-in of the phone's local notification service. Notifications are kept in "notifications.json"
// in the data folder and fired while the game runs, when the injectable clock (engine::Clock) passes their
// delivery time: checked once a frame in the Input phase. Main thread only; the received event runs there
// too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2, Cancelled = 3 };

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;  // the channel id the notification is sent on
    std::string largeIcon;
    std::string smallIcon;
    bool autoCancel = true;         // removed from the tray when tapped
    std::int64_t fireUtcTicks = 0;  // DateTime ticks, UTC
    NotificationStatus status = NotificationStatus::Scheduled;
};

class LocalNotifications {
public:
    // Schedules delivery delaySeconds from the clock's now and returns the notification's id (1, 2, ...).
    static int Schedule(LocalNotification notification, double delaySeconds);
    static void Cancel(int id);  // a scheduled one is not fired; a delivered one leaves the tray
    static void CancelAll();
    static NotificationStatus Status(int id);
    static std::vector<LocalNotification> All();

    // Runs on the main thread for each notification delivered while the game runs; dies with its owner.
    static int SubscribeReceived(std::function<void(const LocalNotification&)> handler,
                                 const Object* owner = nullptr);
    static void UnsubscribeReceived(int subscription);

    // Fires what is due now. The frame hook calls it; tests may call it after moving the clock.
    static void Update();

    static std::string FilePath();  // "notifications.json" in the data folder
    static void Reload();           // forgets what is in memory and reads the file again (a new data folder)
};

}  // namespace engine
