#pragma once
// Notifications on the desktop: everything asked is recorded and nothing pops up. The game
// is open whenever it could be reached, so no notification is ever shown.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

struct ScheduledNotification {
    int id = 0;
    NotificationRequest request;
    std::chrono::system_clock::time_point scheduledAt;
    std::chrono::system_clock::time_point fireTime;
};

class LocalNotifications : public Notifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const NotificationRequest& request) override;
    void CancelAll() override;
    void RemoveAllShown() override { ++removeShownCalls; }

    const std::map<std::string, NotificationChannel>& channels() const { return channelsById; }
    // Waiting to fire (cleared by CancelAll), and every one ever scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return pending; }
    const std::vector<ScheduledNotification>& history() const { return all; }
    int cancelAllCount() const { return cancelCalls; }
    int removeAllShownCount() const { return removeShownCalls; }

private:
    std::map<std::string, NotificationChannel> channelsById;
    std::vector<ScheduledNotification> pending;
    std::vector<ScheduledNotification> all;
    int nextId = 1;
    int cancelCalls = 0;
    int removeShownCalls = 0;
};

}  // namespace engine
