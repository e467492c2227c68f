// Level 3 opens the second chapter: it is play order 5, the completion of play order 4 (level
// 13) leads into it, and its own completion asks for level 2; the chapter's names, scroll text
// and item names are in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Language.h"
#include "core/Model.h"
#include "framework/Level.h"
#include "tests/levels/level03/Level3TestSupport.h"

namespace level3test {
namespace {

TEST_F(Level3Test, TheSecondChapterPlaysLevelsThreeTwoOneAndFour) {
    StartRun();
    ASSERT_TRUE(game::Game::instance);
    const game::Game& session = *game::Game::instance;
    const std::vector<int> chapter = {session.GetLevelIdFromOrder(5), session.GetLevelIdFromOrder(6),
                                      session.GetLevelIdFromOrder(7), session.GetLevelIdFromOrder(8)};
    EXPECT_EQ(chapter, (std::vector<int>{3, 2, 1, 4}));
}

TEST_F(Level3Test, FinishingTheFourthPlayOrderLeadsIntoLevelThree) {
    StartRun();
    ASSERT_TRUE(game::Game::instance);
    // The state right after level 13 (play order 4) is won.
    game::Game::instance->levelOrderIndex = 4;
    game::Game::instance->level = 13;
    game::Game::instance->LevelComplete();
    EXPECT_TRUE(game::Model::completedLevels[3]);
    ASSERT_TRUE(WaitUntil([this] { return currentLevel() && currentLevel()->id == 3; }, 20.0f))
        << "level 3 did not follow play order 4";
    EXPECT_EQ(game::Game::instance->levelOrderIndex, 5);
    ASSERT_TRUE(WaitUntil([this] { return currentLevel()->state == game::Level::LevelState::Play; }, 15.0f));
}

TEST_F(Level3Test, TheRoomsTextsAndItemNamesAreInEveryLanguage) {
    StartRun();
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(game::Language::LoadLanguage(language, {"English", "German"}, "English"));
        for (const std::string key : {"chapterName2", "levelName3", "note3", "hexagram03", "shovel03",
                                      "shovelFull03", "cog03", "hammer03"}) {
            const std::string text = game::Language::GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text, key) << key;
        }
    }
}

}  // namespace
}  // namespace level3test
