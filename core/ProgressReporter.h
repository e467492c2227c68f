#pragma once
// What the progress model tells the outside world: custom analytics events and the two
// completion achievements. The platform services (analytics and game service wrappers) will
// implement it and be installed with Model::SetReporter at start-up; until then the model
// reports to nobody, and tests install a RecordingProgressReporter.
#include <string>

namespace game {

class ProgressReporter {
public:
    // By role; the game-service ids of these are account configuration of the implementation.
    enum class Achievement { Collectables, Game };

    virtual ~ProgressReporter() = default;
    // A custom event by name with its integer id (0 when the name says it all).
    virtual void TrackCustomEvent(const std::string& eventId, int id) = 0;
    virtual void UnlockAchievement(Achievement achievement) = 0;
};

}  // namespace game
