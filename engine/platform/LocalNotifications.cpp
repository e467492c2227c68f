/*
 * Records notification requests without showing them. Schedule checks the times, assigns an id and
 * stores the same record in two lists; CancelAll empties only the pending one, so the history
 * keeps what was cancelled. An entry stays pending after its fire time has passed, until
 * CancelAll.
 */
#include "engine/platform/LocalNotifications.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {
// About 190 years: far beyond any reminder, and well inside what the clock can count.
constexpr double kMaxMinutes = 1e8;

// NaN and infinity fail the first test. Negative values within the bound pass, which is why the
// repeat interval is also checked for being above zero.
bool ValidMinutes(double m) { return std::isfinite(m) && std::fabs(m) <= kMaxMinutes; }
}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering again updates the channel, as the platforms do.
    channelsById[channel.id] = channel;
}

int LocalNotifications::Schedule(const NotificationRequest& request) {
    if (!ValidMinutes(request.delayMinutes) ||
        (request.repeatMinutes && !(ValidMinutes(*request.repeatMinutes) && *request.repeatMinutes > 0))) {
        Log::Warning("Notifications: refused \"" + request.title +
                     "\": the delay or repeat interval is not a valid time");
        // Ids start at 1, so 0 cannot be mistaken for a scheduled notification.
        return 0;
    }
    // An unregistered channel only earns a warning; the notification is scheduled all the same.
    if (!channelsById.count(request.channel))
        Log::Warning("Notifications: \"" + request.title + "\" is on the unregistered channel \"" +
                     request.channel + "\"");

    ScheduledNotification n;
    n.id = nextId++;
    n.request = request;
    n.scheduledAt = std::chrono::system_clock::now();
    // The delay is counted in minutes as a double, so fractions survive until the cast: 1.5
    // minutes become 90 seconds.
    n.fireTime = n.scheduledAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::duration<double, std::ratio<60>>(request.delayMinutes));
    pending.push_back(n);
    all.push_back(n);
    Log::Info("Notifications: scheduled \"" + request.title + "\" in " +
              std::to_string(request.delayMinutes) + " minutes on \"" + request.channel + "\"");
    return n.id;
}

void LocalNotifications::CancelAll() {
    ++cancelCalls;
    pending.clear();
}

}  // namespace engine
