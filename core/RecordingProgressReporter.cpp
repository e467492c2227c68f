/*
 * Appends each report to a list in the order it arrives, repeats included, until Clear empties
 * both lists.
 */
#include "core/RecordingProgressReporter.h"

namespace game {

void RecordingProgressReporter::TrackCustomEvent(const std::string& eventId, int id) {
    events.emplace_back(eventId, id);
}

void RecordingProgressReporter::UnlockAchievement(Achievement achievement) {
    achievements.push_back(achievement);
}

void RecordingProgressReporter::Clear() {
    events.clear();
    achievements.clear();
}

}  // namespace game
