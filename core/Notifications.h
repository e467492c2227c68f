#pragma once
// The game's one local notification: a reminder 48 hours after the application goes to the
// background, cancelled when it comes back and at start-up. At most one is pending. Failures
// of the notification service are swallowed.
#include <string>

namespace game {

class Notifications {
public:
    static inline const std::string notificationChannelId = "halvik2Channel";
    static inline const std::string notificationChannelName = "Halvik 2 Channel";
    static inline const std::string notificationChannelDescription = "Get Back To Game Notification";
    static constexpr int notificationChannelImportance = 4;  // high
    static inline const std::string smallIconId = "small_icon";
    static inline const std::string largeIconId = "large_icon";
    static constexpr double delayTime = 2880;  // minutes: 48 hours
    static inline bool reminderSent = false;

    // Going to the background: schedules the reminder unless one is pending.
    static void SendReminderNotification();
    // Coming back, and start-up: cancels every scheduled notification and removes the shown ones.
    static void CancelNotifications();
    // One notification timeDelay minutes from now on the game's channel; with repeats, again
    // every timeDelay minutes.
    static void SendNotification(const std::string& text, const std::string& title, double timeDelay,
                                 bool repeats = true);
};

}  // namespace game
