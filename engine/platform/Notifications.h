#pragma once
// The platform's local notifications: channels, notifications scheduled minutes ahead, and
// clearing both the scheduled and the shown ones.
#include <optional>
#include <string>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none ... 4 high, as the platforms grade it
};

struct NotificationRequest {
    std::string title;
    std::string text;
    double delayMinutes = 0;              // fire time = now (device local time) + this
    std::optional<double> repeatMinutes;  // none: fires once
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the scheduled notification; 0 when it was refused.
    virtual int Schedule(const NotificationRequest& request) = 0;
    virtual void CancelAll() = 0;
    virtual void RemoveAllShown() = 0;
};

}  // namespace engine
