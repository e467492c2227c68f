/*
 * Turns single play events into progress and derives from it the current level and the two
 * achievements. Init copies the loaded save record into the static arrays, so SaveLoad::data has
 * to be filled before it runs. During play LevelComplete, CollectGem and CollectScroll set a flag
 * and then recheck completion; they change memory only, so saving is left to the caller.
 * StartLevel works the other way round: it saves a first play itself and checks no completion.
 * Indexes into the fixed arrays are range-checked before use.
 */
#include "core/Model.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/SaveLoad.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Copies a record's array entry by entry into a live array of fixed length: missing entries
// keep their defaults, extra ones are dropped. A record of another length is worth a note.
template <class T, size_t N>
void TakeOver(std::array<T, N>& live, const std::vector<T>& saved, const char* field, size_t expected) {
    // Bounding by the shorter side keeps both indexes valid, so an empty record changes nothing.
    const size_t n = std::min(N, saved.size());
    for (size_t i = 0; i < n; ++i) live[i] = saved[i];
    // Lengths from N up to expected pass in silence. For playedLevels (N 18, expected 25) 18 and
    // 25 entries are quiet, while 17 or 26 are logged.
    if (saved.size() < N || saved.size() > expected)
        engine::Log::Warning(
            std::string("Save record: ") + field + " has " + std::to_string(saved.size()) +
            " entries where " + std::to_string(N) + " are used; " +
            (saved.size() < N ? "the missing ones stay unset" : "the extra ones are ignored"));
}

template <size_t N>
int CountTrue(const std::array<bool, N>& values) {
    return static_cast<int>(std::count(values.begin(), values.end(), true));
}

// Play orders count from 1 and are stored at order - 1, so 0 and 19 are both refused.
bool InOrderRange(int order) { return order >= 1 && order <= Model::NUMBER_OF_LEVELS; }

}  // namespace

// The pointer is kept but not owned: the reporter has to outlive its use here or be replaced by
// null, which turns reporting off.
void Model::SetReporter(ProgressReporter* value) { reporter = value; }
ProgressReporter* Model::Reporter() { return reporter; }

void Model::Init() {
    // Without a record the arrays and counters stay as they are, and just the three switches are
    // set.
    if (SaveLoad::data) {
        const GameData& d = *SaveLoad::data;
        lastCompleteLevel = d.lastCompleteLevel;
        TakeOver(completedLevels, d.completedLevels, "completedLevels", NUMBER_OF_LEVELS);
        TakeOver(blueGemsCollected, d.blueGems, "blueGems", NUMBER_OF_GEM_LEVELS);
        TakeOver(redGemsCollected, d.redGems, "redGems", NUMBER_OF_GEM_LEVELS);
        TakeOver(scrollsCollected, d.scrolls, "scrolls", NUMBER_OF_LEVELS);
        // Records are written with the live 18 entries, new records carry 25: both are normal.
        TakeOver(playedLevels, d.playedLevels, "playedLevels", 25);
        // The journal opens on this page, so only a real play order is taken over.
        if (InOrderRange(d.lastUnlockedScrollId))
            lastUnlockedScrollId = d.lastUnlockedScrollId;
        else
            engine::Log::Warning("Save record: lastUnlockedScrollId " +
                                 std::to_string(d.lastUnlockedScrollId) +
                                 " is not a play order; the journal opens on page 1");
        firstRun = d.firstRun;
        isMusicOn = d.muteMusic;
        isSoundOn = d.muteSound;
        isHapticsOn = d.hapticsOn;
    } else {
        isSoundOn = true;
        isMusicOn = true;
        isHapticsOn = true;
    }
    // Needs completedLevels filled first. With orders 1 to 3 complete the index is 3 and
    // currentLevel 4; with all 18 complete the index is 0 and currentLevel 1.
    currentLevel = CalculateCurrentLevel() + 1;
}

void Model::StartLevel(int level) {
    if (!InOrderRange(level)) return;
    float& played = playedLevels[static_cast<size_t>(level - 1)];
    // 0 means never started. The mark is set before the save so that the record includes it. Later
    // starts find 1 and are reported, order 5 as LevelRepeat5, without saving.
    if (played == 0.0f) {
        played = 1.0f;
        SaveLoad::Save();
    } else if (reporter) {
        reporter->TrackCustomEvent("LevelRepeat" + std::to_string(level), 0);
    }
}

bool Model::LevelComplete(int level) {
    if (InOrderRange(level)) completedLevels[static_cast<size_t>(level - 1)] = true;
    // The first gap counts, not the level just finished: with 1, 2 and 4 complete currentLevel is
    // 3. When no gap is left it keeps its value.
    auto firstOpen = std::find(completedLevels.begin(), completedLevels.end(), false);
    if (firstOpen != completedLevels.end())
        currentLevel = 1 + static_cast<int>(firstOpen - completedLevels.begin());
    CheckGameCompletion();
    return true;
}

void Model::CollectGem(bool isGemBlue, int id) {
    // 15 (level id 16) passes; 16 would index past the gem arrays.
    if (id < 0 || id >= NUMBER_OF_GEM_LEVELS) {
        engine::Log::Warning(std::string("Model: ") + (isGemBlue ? "blue" : "red") + " gem of level id " +
                             std::to_string(id + 1) + " ignored (only levels 1 to 16 hold gems)");
        return;
    }
    (isGemBlue ? blueGemsCollected : redGemsCollected)[static_cast<size_t>(id)] = true;
    CheckGameCompletion();
}

void Model::CollectScroll(int scrollOrder, int levelId) {
    if (levelId < 1 || levelId > NUMBER_OF_LEVELS) {
        engine::Log::Warning("Model: scroll of level id " + std::to_string(levelId) +
                             " ignored (only levels 1 to 18 hold scrolls)");
        return;
    }
    // The two arguments land in different places: CollectScroll(3, 7) sets entry 6 and makes page
    // 3 the last unlocked. The scroll counts even when the play order is refused.
    scrollsCollected[static_cast<size_t>(levelId - 1)] = true;
    if (InOrderRange(scrollOrder))
        lastUnlockedScrollId = scrollOrder;
    else
        engine::Log::Warning("Model: scroll collected at play order " + std::to_string(scrollOrder) +
                             ", which is not a journal page; the last unlocked page stays " +
                             std::to_string(lastUnlockedScrollId));
    CheckGameCompletion();
}

int Model::GetBlueGemCount() { return CountTrue(blueGemsCollected); }
int Model::GetRedGemCount() { return CountTrue(redGemsCollected); }

void Model::CheckCollectablesCompletion() {
    // Once true, the flag skips the counting and holds the achievement to one report until Reset.
    // It is set with or without a reporter, so the reporter has to be in place by then.
    if (collectablesComplete) return;
    collectablesComplete = CountTrue(scrollsCollected) == NUMBER_OF_LEVELS &&
                           GetBlueGemCount() == NUMBER_OF_GEM_LEVELS &&
                           GetRedGemCount() == NUMBER_OF_GEM_LEVELS;
    if (collectablesComplete && reporter)
        reporter->UnlockAchievement(ProgressReporter::Achievement::Collectables);
}

void Model::CheckGameCompletion() {
    CheckCollectablesCompletion();
    // Reads the flag the call above has just updated. Nothing latches here, so each later check
    // with everything complete reports again.
    if (collectablesComplete && CountTrue(completedLevels) == NUMBER_OF_LEVELS && reporter)
        reporter->UnlockAchievement(ProgressReporter::Achievement::Game);
}

int Model::CalculateCurrentLevel() {
    auto firstOpen = std::find(completedLevels.begin(), completedLevels.end(), false);
    return firstOpen == completedLevels.end() ? 0 : static_cast<int>(firstOpen - completedLevels.begin());
}

// The reporter is dropped, not deleted. currentLevel becomes 0, a value Init never leaves because
// it adds 1.
void Model::Reset() {
    completedLevels.fill(false);
    playedLevels.fill(0.0f);
    blueGemsCollected.fill(false);
    redGemsCollected.fill(false);
    scrollsCollected.fill(false);
    lastUnlockedScrollId = 1;
    currentLevel = 0;
    lastCompleteLevel = 0;
    isSoundOn = true;
    isMusicOn = true;
    isHapticsOn = true;
    firstRun = true;
    mainMenuFirstOpen = true;
    collectablesComplete = false;
    reporter = nullptr;
}

}  // namespace game
