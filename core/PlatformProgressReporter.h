#pragma once
// The progress model's reports sent to the platform: custom events through the analytics
// wrapper, the completion achievements through the game-service wrapper. The start-up object
// installs the one instance with Model::SetReporter.
#include "core/ProgressReporter.h"

namespace game {

class PlatformProgressReporter : public ProgressReporter {
public:
    static PlatformProgressReporter& Instance();

    void TrackCustomEvent(const std::string& eventId, int id) override;
    void UnlockAchievement(Achievement achievement) override;
};

}  // namespace game
