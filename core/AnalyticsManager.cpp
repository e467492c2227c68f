/*
 * Builds event names from a constant prefix and the caller's values, then sends them all through
 * TrackCustomEvent. That one function looks up the service, adds the version and contains
 * exceptions, so the other methods need no error handling.
 */
#include "core/AnalyticsManager.h"

#include "core/WorldService.h"
#include "engine/platform/Analytics.h"

namespace game {

void AnalyticsManager::TrackCustomEvent(const std::string& eventId, int id) {
    engine::Analytics* service = WorldService<engine::Analytics>();
    // With no analytics service the event is dropped, not kept for later.
    if (!service) return;
    try {
        service->CustomEvent(eventId, {{"version", version}, {"id", id}});
    } catch (...) {
        // Analytics never stops the game.
    }
}

void AnalyticsManager::TrackLevelStart(int playOrder) {
    TrackCustomEvent(LEVEL_START, playOrder);
    TrackCustomEvent(LEVEL_START + std::to_string(playOrder), 0);
}

void AnalyticsManager::TrackLevelStartAR(int playOrder) { TrackCustomEvent(LEVEL_START_AR, playOrder); }

// Sends just the numbered name: repeating play order 3 gives "LevelRepeat3" with id 0, and no
// plain "LevelRepeat" goes out.
void AnalyticsManager::TrackLevelRepeat(int playOrder) {
    TrackCustomEvent(LEVEL_REPEAT + std::to_string(playOrder), 0);
}

// Play order 3 gives "LevelComplete" with id 3, then "LevelComplete3" with id 0.
void AnalyticsManager::TrackLevelComplete(int playOrder) {
    TrackCustomEvent(LEVEL_COMPLETE, playOrder);
    TrackCustomEvent(LEVEL_COMPLETE + std::to_string(playOrder), 0);
}

void AnalyticsManager::TrackPuzzleComplete(const std::string& puzzleObjectName) {
    TrackCustomEvent(PUZZLE_COMPLETE + puzzleObjectName, 0);
}

void AnalyticsManager::TrackPuzzleSkipped(const std::string& puzzleObjectName) {
    TrackCustomEvent(PUZZLE_SKIPPED + puzzleObjectName, 0);
}

void AnalyticsManager::TrackCollectItem(const std::string& itemType) {
    TrackCustomEvent(COLLECT_ITEM + itemType, 0);
}

void AnalyticsManager::TrackUseItem(const std::string& targetObjectName, const std::string& itemType) {
    TrackCustomEvent(USE_ITEM + targetObjectName + "_" + itemType, 0);
}

// A blue gem in level 4 becomes "CollectGem_gemBlue_4".
void AnalyticsManager::TrackCollectGem(const std::string& gemId, int levelId) {
    TrackCustomEvent(COLLECT_GEM + gemId + "_" + std::to_string(levelId), 0);
}

void AnalyticsManager::TrackHintUsed(const std::string& hintKind, const std::string& componentObjectName,
                                     const std::string& itemType) {
    // The separator after the kind is added even for an empty object name, so kind "K" alone gives
    // "ActivatedHint_K_", and with item type "Key" it gives "ActivatedHint_K__Key".
    std::string name = HINT_USED + hintKind + "_" + componentObjectName;
    if (!itemType.empty()) name += "_" + itemType;
    TrackCustomEvent(name, 0);
}

}  // namespace game
