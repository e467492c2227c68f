#pragma once
// The player's progress and switches in memory: which play orders are completed and were ever
// started, which gems and scrolls are collected, the journal's last page, and the sound, music
// and haptics switches. Filled from the save record at start-up, changed by the game flow and
// the collect panels, written back by SaveLoad::Save. It also decides when the completion
// achievements are due.
//
// Two ways of counting: completion and first play go by play order (entry order - 1), gems and
// scrolls by level id (entry id - 1).
#include <array>

#include "core/ProgressReporter.h"

namespace game {

class Model {
public:
    static constexpr int NUMBER_OF_LEVELS = 18;
    // Regular levels, each hiding a blue and a red gem (level ids 1 to 16).
    static constexpr int NUMBER_OF_GEM_LEVELS = 16;

    static inline std::array<bool, NUMBER_OF_LEVELS> completedLevels{};
    static inline std::array<float, NUMBER_OF_LEVELS> playedLevels{};
    static inline std::array<bool, NUMBER_OF_GEM_LEVELS> blueGemsCollected{};
    static inline std::array<bool, NUMBER_OF_GEM_LEVELS> redGemsCollected{};
    static inline std::array<bool, NUMBER_OF_LEVELS> scrollsCollected{};
    static inline int lastUnlockedScrollId = 1;
    static inline int currentLevel = 0;
    static inline int lastCompleteLevel = 0;
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;
    static inline bool isHapticsOn = true;
    static inline bool firstRun = true;
    static inline bool mainMenuFirstOpen = true;
    static inline bool collectablesComplete = false;

    // Where analytics events and achievements go; none until the platform services are wired.
    static void SetReporter(ProgressReporter* reporter);
    static ProgressReporter* Reporter();

    // Takes over the save record read at start-up (SaveLoad::data), when there is one.
    static void Init();
    // A level of this play order starts: marks its first play (and saves) or reports a repeat.
    static void StartLevel(int level);
    // A level of this play order is complete; true when the caller should save (always).
    static bool LevelComplete(int level);
    // id is the level id - 1 (0 to 15).
    static void CollectGem(bool isGemBlue, int id);
    // scrollOrder is the current play order, levelId the level id itself (1 to 18).
    static void CollectScroll(int scrollOrder, int levelId);
    static int GetBlueGemCount();
    static int GetRedGemCount();
    static void CheckCollectablesCompletion();
    static void CheckGameCompletion();
    // Index (from 0) of the first play order not completed; 0 when all are.
    static int CalculateCurrentLevel();

    // Back to the state at process start (tests).
    static void Reset();

private:
    static inline ProgressReporter* reporter = nullptr;
};

}  // namespace game
