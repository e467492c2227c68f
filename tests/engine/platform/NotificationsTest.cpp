/*
 * Follows what the local notifications record about each request. Schedule returns a non-zero id
 * and adds to the pending list, or returns 0 and adds nothing when a time is unusable. CancelAll
 * empties the pending list but not the history, and an unknown channel costs only a warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/log/Log.h"
#include "engine/platform/LocalNotifications.h"

using namespace engine;

namespace {

// Uses the channel the fixture registers and leaves the repeat unset, so a test changes just the
// field it is about.
NotificationRequest Reminder(double minutes) {
    NotificationRequest r;
    r.title = "Come back";
    r.text = "The room is waiting";
    r.delayMinutes = minutes;
    r.smallIcon = "small_icon";
    r.largeIcon = "large_icon";
    r.channel = "gameChannel";
    return r;
}

struct NotificationsFixture : ::testing::Test {
    NotificationsFixture() {
        Log::SetEcho(false);
        Log::Clear();
        notifications.RegisterChannel({"gameChannel", "Game Channel", "Reminders", 4});
    }
    LocalNotifications notifications;
};

TEST_F(NotificationsFixture, AScheduledNotificationIsRecordedWithItsFireTime) {
    NotificationRequest r = Reminder(2880);
    r.repeatMinutes = 2880;
    const int id = notifications.Schedule(r);
    ASSERT_NE(id, 0);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const ScheduledNotification& n = notifications.scheduled()[0];
    EXPECT_EQ(n.id, id);
    EXPECT_EQ(n.request.title, "Come back");
    EXPECT_EQ(n.request.channel, "gameChannel");
    EXPECT_EQ(n.request.smallIcon, "small_icon");
    EXPECT_EQ(n.request.largeIcon, "large_icon");
    EXPECT_EQ(n.request.repeatMinutes, 2880.0);
    // Measured between the two recorded times and not against the clock, so a slow run cannot
    // change the result: 2880 minutes, or 48 hours.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(n.fireTime - n.scheduledAt).count(), 2880);
    EXPECT_EQ(notifications.channels().at("gameChannel").importance, 4);
}

TEST_F(NotificationsFixture, CancelAllClearsThePendingOnesAndKeepsTheHistory) {
    notifications.Schedule(Reminder(2880));
    notifications.Schedule(Reminder(10));
    notifications.CancelAll();
    notifications.RemoveAllShown();
    EXPECT_TRUE(notifications.scheduled().empty());
    EXPECT_EQ(notifications.history().size(), 2u);
    EXPECT_EQ(notifications.cancelAllCount(), 1);
    EXPECT_EQ(notifications.removeAllShownCount(), 1);

    // Cancelling is not a lasting stop: a later request is accepted and is the single pending one.
    notifications.Schedule(Reminder(2880));
    EXPECT_EQ(notifications.scheduled().size(), 1u);
}

TEST_F(NotificationsFixture, ATimeThatIsNoTimeIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e300 is a finite number, yet far beyond what a clock's time point can hold, so testing for
    // NaN and infinity alone would let it through.
    for (double minutes : {nan, inf, 1e300})
        EXPECT_EQ(notifications.Schedule(Reminder(minutes)), 0) << minutes;
    NotificationRequest badRepeat = Reminder(10);
    // The delay of 10 is valid here; the zero repeat interval alone causes the refusal.
    badRepeat.repeatMinutes = 0;
    EXPECT_EQ(notifications.Schedule(badRepeat), 0);
    EXPECT_TRUE(notifications.scheduled().empty());
    EXPECT_TRUE(Log::Contains("refused"));
}

TEST_F(NotificationsFixture, AnUnregisteredChannelIsWarnedAbout) {
    NotificationRequest r = Reminder(5);
    r.channel = "other";
    EXPECT_NE(notifications.Schedule(r), 0);
    EXPECT_TRUE(Log::Contains("unregistered channel"));
}

}  // namespace
