/*
 * Checks the rules for the player's progress: which level is current, which gems and scrolls
 * count, what is saved, and when repeats and achievements are reported. Model and SaveLoad are
 * static, so the fixture resets both around each test and sends the save file to a temporary
 * folder. Start plays a launch of the game by resetting Model, attaching the recording reporter,
 * loading the save and initialising. Tests call it again to see what survives a restart, and read
 * the reporter's lists to see what was sent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Model.h"
#include "core/RecordingProgressReporter.h"
#include "core/SaveLoad.h"
#include "engine/log/Log.h"
#include "tests/game/core/TempFolder.h"

using game::Model;
using game::ProgressReporter;
using game::RecordingProgressReporter;
using game::SaveLoad;
using game::testing::TempFolder;
using Achievement = ProgressReporter::Achievement;
using Events = std::vector<std::pair<std::string, int>>;
using Achievements = std::vector<Achievement>;

namespace {

struct ModelFixture : ::testing::Test {
    ModelFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        Model::Reset();
        SaveLoad::Reset();
        // Must come before Start, which loads from this folder.
        SaveLoad::SetDataFolder(folder.path);
        Start();
    }
    // The body runs before the members are destroyed, so the statics are reset while the folder
    // and the reporter still exist.
    ~ModelFixture() override {
        Model::Reset();
        SaveLoad::Reset();
    }
    // A start of the game from whatever the data folder holds.
    void Start() {
        // SaveLoad is not reset here, so the temporary folder stays in force and a second call
        // loads what the run before has saved.
        Model::Reset();
        Model::SetReporter(&reporter);
        SaveLoad::Load();
        Model::Init();
    }
    static void CollectEverything() {
        // Gems are addressed by a zero-based id, 0 to 15, while the scrolls below use the level id
        // from 1 to 18.
        for (int id = 0; id < 16; ++id) {
            Model::CollectGem(true, id);
            Model::CollectGem(false, id);
        }
        for (int levelId = 1; levelId <= 18; ++levelId) Model::CollectScroll(1, levelId);
    }
    static void CompleteAll() {
        for (int order = 1; order <= 18; ++order) Model::LevelComplete(order);
    }

    TempFolder folder;
    RecordingProgressReporter reporter;
};

TEST_F(ModelFixture, AFreshInstallStartsAtTheFirstLevelWithTheSwitchesOn) {
    EXPECT_EQ(Model::currentLevel, 1);
    EXPECT_TRUE(Model::isSoundOn && Model::isMusicOn && Model::isHapticsOn);
    EXPECT_EQ(Model::lastUnlockedScrollId, 1);
    EXPECT_EQ(Model::GetBlueGemCount() + Model::GetRedGemCount(), 0);
    for (bool done : Model::completedLevels) EXPECT_FALSE(done);
}

// The current level is the lowest one not completed: after 1, 2, 4 and 5 it is 3. Orders outside 1
// to 18, such as 0, 19 and -1, also return true but complete nothing, so level 1 stays current.
TEST_F(ModelFixture, CompletingALevelMovesTheCurrentLevelToTheFirstOpenOne) {
    struct Case {
        std::vector<int> completed;
        int currentLevel;
    };
    const Case cases[] = {
        {{1}, 2}, {{2}, 1}, {{1, 2, 3}, 4}, {{1, 3}, 2}, {{3, 3}, 1}, {{0, 19, -1}, 1}, {{1, 2, 4, 5}, 3},
    };
    for (const Case& tc : cases) {
        Model::Reset();
        Model::Init();
        for (int order : tc.completed) EXPECT_TRUE(Model::LevelComplete(order));
        EXPECT_EQ(Model::currentLevel, tc.currentLevel);
        // CalculateCurrentLevel gives a zero-based index: with 1, 2 and 3 completed it returns 3,
        // which is level 4.
        EXPECT_EQ(Model::CalculateCurrentLevel() + 1, tc.currentLevel);
    }
}

TEST_F(ModelFixture, CompletingALevelTwiceChangesNothingTheSecondTime) {
    ASSERT_TRUE(Model::LevelComplete(3));
    const auto before = Model::completedLevels;
    EXPECT_TRUE(Model::LevelComplete(3));
    EXPECT_EQ(Model::completedLevels, before);
}

TEST_F(ModelFixture, TheFirstStartOfALevelIsSavedAndLaterStartsAreReportedAsRepeats) {
    const auto saveFile = folder.path / "halvikTessel.dat";
    Model::StartLevel(0);  // the empty level
    Model::StartLevel(19);
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(reporter.events.empty());

    Model::StartLevel(2);
    // Level 2 has index 1 in the zero-based array.
    EXPECT_EQ(Model::playedLevels[1], 1.0f);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(reporter.events.empty());
    Model::StartLevel(2);
    EXPECT_EQ(reporter.events, (Events{{"LevelRepeat2", 0}}));

    Start();  // the played flag survives a restart
    Model::StartLevel(2);
    // The reporter belongs to the fixture and is not emptied by Start, so the event from before
    // the restart is still in front.
    EXPECT_EQ(reporter.events, (Events{{"LevelRepeat2", 0}, {"LevelRepeat2", 0}}));
}

TEST_F(ModelFixture, GemCountsCountCollectedGemsByColour) {
    for (int levelId : {1, 5, 16}) Model::CollectGem(true, levelId - 1);
    Model::CollectGem(false, 7);
    EXPECT_EQ(Model::GetBlueGemCount(), 3);
    EXPECT_EQ(Model::GetRedGemCount(), 1);
    EXPECT_TRUE(Model::blueGemsCollected[15]);
    EXPECT_TRUE(Model::redGemsCollected[7]);
}

TEST_F(ModelFixture, AScrollOpensItsJournalPage) {
    // The first argument is the play order, which opens page 6; the second is the level id, which
    // marks index 1.
    Model::CollectScroll(6, 2);
    EXPECT_TRUE(Model::scrollsCollected[1]);
    EXPECT_EQ(Model::lastUnlockedScrollId, 6);
}

TEST_F(ModelFixture, CollectablesOutsideTheirLevelsAreIgnoredAndLogged) {
    for (int id : {-1, 16, 17}) {
        engine::Log::Clear();
        Model::CollectGem(true, id);
        Model::CollectGem(false, id);
        // The log names the one-based level id, so gem id -1 is reported as level 0 and 16 as
        // level 17.
        EXPECT_TRUE(engine::Log::Contains("gem of level id " + std::to_string(id + 1) + " ignored")) << id;
    }
    for (int levelId : {0, 19, 20}) {
        engine::Log::Clear();
        Model::CollectScroll(5, levelId);
        EXPECT_TRUE(engine::Log::Contains("scroll of level id " + std::to_string(levelId) + " ignored"))
            << levelId;
    }
    EXPECT_EQ(Model::GetBlueGemCount() + Model::GetRedGemCount(), 0);
    for (bool found : Model::scrollsCollected) EXPECT_FALSE(found);
    EXPECT_EQ(Model::lastUnlockedScrollId, 1);

    // A real scroll collected at a play order that is no journal page keeps the page.
    Model::CollectScroll(0, 18);
    // The scroll itself still counts, at index 17 for level id 18, though order 0 opens no page.
    EXPECT_TRUE(Model::scrollsCollected[17]);
    EXPECT_EQ(Model::lastUnlockedScrollId, 1);
}

TEST_F(ModelFixture, TheLastMissingGemUnlocksTheCollectablesAchievementOnce) {
    // The gems are collected first here, so the item that completes the set is the scroll of level
    // 18. No level is completed, so the game achievement stays out.
    CollectEverything();
    EXPECT_EQ(reporter.achievements, (Achievements{Achievement::Collectables}));
    EXPECT_TRUE(Model::collectablesComplete);
    Model::CollectGem(true, 3);
    Model::CheckGameCompletion();
    EXPECT_EQ(reporter.achievements, (Achievements{Achievement::Collectables}));
}

TEST_F(ModelFixture, WithEveryLevelCompleteTheGameAchievementFollowsInTheSameCall) {
    CompleteAll();
    for (int id = 0; id < 16; ++id) Model::CollectGem(true, id);
    for (int levelId = 1; levelId <= 18; ++levelId) Model::CollectScroll(levelId, levelId);
    // Stops at id 14, leaving the gem with id 15 as the one thing missing.
    for (int id = 0; id < 15; ++id) Model::CollectGem(false, id);
    EXPECT_TRUE(reporter.achievements.empty());

    Model::CollectGem(false, 15);
    EXPECT_EQ(reporter.achievements, (Achievements{Achievement::Collectables, Achievement::Game}));
    // Later checks (a sign-in, another completion) report the game achievement again.
    Model::CheckGameCompletion();
    // Level 4 is already complete, yet the call checks for game completion again, which adds the
    // fourth entry.
    Model::LevelComplete(4);
    EXPECT_EQ(reporter.achievements, (Achievements{Achievement::Collectables, Achievement::Game,
                                                   Achievement::Game, Achievement::Game}));
}

TEST_F(ModelFixture, TheGameAchievementNeedsTheCollectablesToo) {
    // All levels are done but no gem or scroll is collected, so neither achievement may be sent.
    CompleteAll();
    Model::CheckGameCompletion();
    EXPECT_TRUE(reporter.achievements.empty());
}

TEST_F(ModelFixture, WithAllLevelsCompleteTheCurrentLevelIsOneAfterARestartButKeptInTheRun) {
    for (int order = 1; order <= 17; ++order) Model::LevelComplete(order);
    EXPECT_EQ(Model::currentLevel, 18);
    Model::LevelComplete(18);
    EXPECT_EQ(Model::currentLevel, 18);  // nothing open any more: the value stays
    ASSERT_TRUE(SaveLoad::Save());

    Start();
    // Starting works the level out anew from the completed ones. With none open
    // CalculateCurrentLevel returns index 0, hence level 1, whereas in the running game 18 was
    // kept.
    EXPECT_EQ(Model::currentLevel, 1);
    EXPECT_EQ(Model::CalculateCurrentLevel(), 0);
}

TEST_F(ModelFixture, WithoutAReporterNothingIsSentAndNothingBreaks) {
    Model::SetReporter(nullptr);
    Model::StartLevel(1);
    // With a reporter attached this second start would send a repeat event.
    Model::StartLevel(1);
    CompleteAll();
    CollectEverything();
    EXPECT_TRUE(Model::collectablesComplete);
    // The fixture's reporter still exists but is detached, so its lists show that nothing reached
    // it.
    EXPECT_TRUE(reporter.events.empty() && reporter.achievements.empty());
}

}  // namespace
