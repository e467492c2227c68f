#pragma once
// A ProgressReporter that only remembers what it was told, for tests and for runs without the
// platform services.
#include <string>
#include <utility>
#include <vector>

#include "core/ProgressReporter.h"

namespace game {

class RecordingProgressReporter : public ProgressReporter {
public:
    std::vector<std::pair<std::string, int>> events;
    std::vector<Achievement> achievements;

    void TrackCustomEvent(const std::string& eventId, int id) override;
    void UnlockAchievement(Achievement achievement) override;
    void Clear();
};

}  // namespace game
