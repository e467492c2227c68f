/*
 * Passes the progress model's reports straight on to the static analytics and achievement
 * wrappers, keeping no state of its own.
 */
#include "core/PlatformProgressReporter.h"

#include "core/AchievementsManager.h"
#include "core/AnalyticsManager.h"

namespace game {

PlatformProgressReporter& PlatformProgressReporter::Instance() {
    static PlatformProgressReporter reporter;
    return reporter;
}

void PlatformProgressReporter::TrackCustomEvent(const std::string& eventId, int id) {
    AnalyticsManager::TrackCustomEvent(eventId, id);
}

void PlatformProgressReporter::UnlockAchievement(Achievement achievement) {
    // A value without a case here falls through the switch and unlocks nothing, so a new
    // Achievement needs its own case.
    switch (achievement) {
        case Achievement::Collectables:
            AchievementsManager::UnlockAchievement(AchievementsManager::COLLECTABLES);
            break;
        case Achievement::Game:
            AchievementsManager::UnlockAchievement(AchievementsManager::GAME_COMPLETE);
            break;
    }
}

}  // namespace game
