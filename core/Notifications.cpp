/*
 * Keeps a single reminder scheduled by clearing what is pending before scheduling anew, with
 * reminderSent cutting repeated requests short. The service is looked up on each use and skipped
 * when there is none, and calls on it run through Quietly, so its exceptions don't reach the game
 * flow.
 */
#include "core/Notifications.h"

#include "core/Language.h"
#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/platform/Notifications.h"

namespace game {
namespace {

engine::Notifications* Service() { return WorldService<engine::Notifications>(); }

// Runs fn at once, so lambdas may capture locals by reference. An exception skips the rest of fn.
template <class Fn>
void Quietly(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("Notifications: the service failed: ") + ex.what());
    } catch (...) {
        engine::Log::Warning("Notifications: the service failed");
    }
}

}  // namespace

void Notifications::SendReminderNotification() {
    if (reminderSent) return;
    if (engine::Notifications* service = Service()) {
        engine::NotificationChannel channel;
        channel.id = notificationChannelId;
        channel.name = notificationChannelName;
        channel.description = notificationChannelDescription;
        channel.importance = notificationChannelImportance;
        Quietly([&] { service->RegisterChannel(channel); });
    }
    // Has to run before reminderSent is set, because it clears that flag.
    CancelNotifications();
    // The explicit false is needed: by default the reminder would repeat every 2880 minutes.
    SendNotification(Language::GetText("notificationBody"), Language::GetText("notificationTitle"), delayTime,
                     false);
    // Set even without a service or after a failure, so the next attempt waits for
    // CancelNotifications.
    reminderSent = true;
}

void Notifications::CancelNotifications() {
    reminderSent = false;
    engine::Notifications* service = Service();
    if (!service) return;
    Quietly([&] {
        service->CancelAll();
        service->RemoveAllShown();
    });
}

void Notifications::SendNotification(const std::string& text, const std::string& title, double timeDelay,
                                     bool repeats) {
    engine::Notifications* service = Service();
    if (!service) return;
    engine::NotificationRequest request;
    request.title = title;
    request.text = text;
    request.delayMinutes = timeDelay;
    if (repeats) request.repeatMinutes = timeDelay;
    request.smallIcon = smallIconId;
    request.largeIcon = largeIconId;
    request.channel = notificationChannelId;
    Quietly([&] { service->Schedule(request); });
}

}  // namespace game
