// The level select: the cards of a chapter page ("NN name", picture, gems, the current level
// framed), a card's blink leading to exactly one level start, and the epilogue pages gated at
// 16 gems with the "Play" rules.
#include <array>

#include "core/Game.h"
#include "core/Main.h"
#include "core/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frontend/EpilogueLevelSelectButton.h"
#include "frontend/LevelSelect.h"
#include "frontend/LevelSelectButton.h"
#include "frontend/UIManager.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Type = game::EventManager::SystemEventType;

std::string Card(int n) { return kSelect + "/NormalLevels/Cards/Level" + std::to_string(n); }
std::string EpilogueCard(int n) { return kSelect + "/EpilogueLevels/Cards/Epilogue" + std::to_string(n); }

class LevelSelectTest : public FrontendTest {
protected:
    // Boots and opens the level select on a chapter through the chapter menu.
    void OpenOn(int chapter) {
        Boot();
        GoToChapterMenu();
        GoToLevelSelect(chapter);
        ClearSounds();
        events->Clear();
    }
    void SetGems(bool blue, int count) {
        auto& gems = blue ? game::Model::blueGemsCollected : game::Model::redGemsCollected;
        gems.fill(false);
        for (int i = 0; i < count; ++i) gems[static_cast<size_t>(i)] = true;
    }
};

TEST_F(LevelSelectTest, ChapterOneShowsItsFourLevelsInPlayOrderWithPicturesGemsAndTheFrame) {
    Boot();
    game::Model::blueGemsCollected[13] = true;  // level 14
    game::Model::redGemsCollected[12] = true;   // level 13
    GoToChapterMenu();
    GoToLevelSelect(0);

    EXPECT_EQ(TextOf(kSelect + "/NormalLevels/ChapterHeader"), "Clockwork House");
    const std::array<std::string, 4> names = {"01 The Toymaker's Study", "02 The Music Room",
                                              "03 The Clock Tower", "04 The Sunken Ship"};
    const std::array<int, 4> ids = {16, 14, 15, 13};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TextOf(Card(n) + "/Name"), names[static_cast<size_t>(n - 1)]);
        char sprite[32];
        std::snprintf(sprite, sizeof sprite, "images/levels/Level%02d", ids[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(SpriteOf(Card(n) + "/Picture"), sprite);
        EXPECT_EQ(Active(Card(n) + "/Picture/BlueGem"), n == 2);
        EXPECT_EQ(Active(Card(n) + "/Picture/RedGem"), n == 4);
        // A fresh save's current level is play order 1.
        EXPECT_EQ(Active(Card(n) + "/Border"), n == 1);
        EXPECT_TRUE(Active(Card(n) + "/Small"));
        EXPECT_TRUE(Interactable(Card(n)));
    }
    EXPECT_FALSE(Active(kSelect + "/EpilogueLevels"));
}

struct PageCase {
    int chapter;
    const char* first;
    const char* last;
};

class ChapterPages : public LevelSelectTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ChapterPages, NumberTheirCardsByPlayOrder) {
    Boot();
    game::UIManager::instance->SetChapter(GetParam().chapter);
    game::Main::instance->GotoMenu(game::Main::LEVEL_SELECT);
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::LEVEL_SELECT; }, 3.0f));
    EXPECT_EQ(TextOf(Card(1) + "/Name").substr(0, 3), GetParam().first);
    EXPECT_EQ(TextOf(Card(4) + "/Name").substr(0, 3), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Table, ChapterPages,
                         ::testing::Values(PageCase{0, "01 ", "04 "}, PageCase{1, "05 ", "08 "},
                                           PageCase{2, "09 ", "12 "}, PageCase{3, "13 ", "16 "}));

TEST_F(LevelSelectTest, CurrentLevelSixIsFramedOnItsChapterOnlyAndPlayElsewhereStartsTheSelectedCard) {
    Boot();
    game::Model::currentLevel = 6;
    game::UIManager::instance->SetChapter(1);
    game::Main::instance->GotoMenu(game::Main::LEVEL_SELECT);
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::LEVEL_SELECT; }, 3.0f));
    ASSERT_TRUE(WaitForUncover());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Active(Card(n) + "/Border"), n == 2) << n;

    game::UIManager::instance->SetChapter(0);
    game::Main::instance->GotoMenu(game::Main::LEVEL_SELECT);
    h->Wait(1.0f);
    ASSERT_TRUE(WaitForUncover());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Active(Card(n) + "/Border")) << n;

    // The selection stands without a frame: "Play" starts play order 2, level 14.
    Tap(kSelect + "/Bottom/Play");
    ASSERT_TRUE(h->RunUntil([] { return game::Game::instance->level == 14; }, 5.0f));
    EXPECT_EQ(game::Game::instance->levelOrderIndex, 2);
}

TEST_F(LevelSelectTest, ACardTapPlaysTheStartSoundBlinksAndStartsTheLevelExactlyOnce) {
    OpenOn(0);
    Tap(Card(1));
    EXPECT_EQ(SoundCount("TrailerHitBassTension"), 1u);
    EXPECT_TRUE(Select().levelButtons[0]->IsBlinking());
    h->Wait(1.0f);
    Tap(Card(3));
    EXPECT_EQ(SoundCount("TrailerHitBassTension"), 1u);
    EXPECT_EQ(events->Count(Type::LevelSelected), 0);

    ASSERT_TRUE(h->RunUntil([this] { return events->Count(Type::LevelSelected) > 0; }, 4.0f));
    EXPECT_TRUE(Select().IsBusy());
    EXPECT_EQ(game::Game::instance->level, 16);
    ASSERT_TRUE(h->RunUntil([] { return game::Level::instance != nullptr; }, 6.0f));
    h->Wait(3.0f);
    EXPECT_EQ(events->Count(Type::LevelSelected), 1);
    EXPECT_EQ(events->Count(Type::LevelInited), 1);
    EXPECT_EQ(CurrentMenu(), game::UIManager::LEVEL_UI);
}

TEST_F(LevelSelectTest, BackDuringACardBlinkReturnsToTheChapterMenuAndNoLevelStarts) {
    OpenOn(0);
    Tap(Card(2));
    h->Wait(0.5f);
    Back();
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::CHAPTER_MENU; }, 3.0f));
    h->Wait(5.0f);
    EXPECT_EQ(events->Count(Type::LevelSelected), 0);
    EXPECT_EQ(game::Level::instance, nullptr);
    EXPECT_FALSE(game::LevelSelectButton::isButtonClicked);
    EXPECT_EQ(CurrentMenu(), game::UIManager::CHAPTER_MENU);
}

TEST_F(LevelSelectTest, AnEpilogueWithFifteenGemsShowsTheCountAndTakesNoTap) {
    Boot();
    SetGems(true, 15);
    GoToChapterMenu();
    GoToLevelSelect(4);
    EXPECT_TRUE(Active(EpilogueCard(1)));
    EXPECT_FALSE(Active(EpilogueCard(2)));
    EXPECT_FALSE(Active(kSelect + "/NormalLevels"));
    EXPECT_EQ(TextOf(kSelect + "/EpilogueLevels/EpilogueHeader"), "The Terraformer");
    EXPECT_EQ(TextOf(EpilogueCard(1) + "/Gems/Count"), "15");
    EXPECT_EQ(SpriteOf(EpilogueCard(1) + "/Picture"), "images/levels/Level17");
    EXPECT_FALSE(Interactable(EpilogueCard(1)));
    EXPECT_EQ(Select().levelId, 17);
    EXPECT_EQ(Select().currentButton.Get(), Select().epilogueLevelButtons[0].Get());

    ClearSounds();
    Tap(EpilogueCard(1));
    h->Wait(4.0f);
    EXPECT_EQ(SoundCount("TrailerHitBassTension"), 0u);
    EXPECT_EQ(game::Level::instance, nullptr);
}

// "Play" on a locked epilogue page: the counter blinks only when that epilogue is the player's
// current level; otherwise the select turns to the current level's chapter.
struct LockedPlayCase {
    const char* name;
    int page;          // 4 blue, 5 red
    int currentLevel;  // Model.currentLevel
    bool blinks;
    int chapterAfter;
};

class LockedEpiloguePlay : public LevelSelectTest, public ::testing::WithParamInterface<LockedPlayCase> {};

TEST_P(LockedEpiloguePlay, BlinksTheCounterOrTurnsThePage) {
    const LockedPlayCase& c = GetParam();
    Boot();
    SetGems(true, 15);
    SetGems(false, 3);
    GoToChapterMenu();
    GoToLevelSelect(c.page);
    game::Model::currentLevel = c.currentLevel;
    ClearSounds();
    events->Clear();
    engine::GameObject* background = Find(EpilogueCard(c.page - 3) + "/Gems");

    Tap(kSelect + "/Bottom/Play");
    EXPECT_EQ(SoundCount("LVL17_terminalclick"), c.blinks ? 1u : 0u);
    EXPECT_EQ(engine::Tween::IsTweening(*background), c.blinks);
    if (c.blinks) {
        h->Wait(0.6f);
        EXPECT_TRUE(engine::Tween::IsTweening(*background));
        h->Wait(0.1f);
        EXPECT_FALSE(engine::Tween::IsTweening(*background));
        EXPECT_EQ(background->GetComponent<engine::Image>()->color(), glm::vec4(1.0f));
    }
    h->Wait(2.0f);
    EXPECT_EQ(events->Count(Type::OpenMenu, game::UIManager::LEVEL_SELECT), c.blinks ? 0 : 1);
    EXPECT_EQ(Select().chapterId, c.chapterAfter);
    EXPECT_EQ(CurrentMenu(), game::UIManager::LEVEL_SELECT);
    EXPECT_EQ(events->Count(Type::LevelSelected), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockedEpiloguePlay,
    ::testing::Values(LockedPlayCase{"BluePageCurrent17", 4, 17, true, 4},
                      LockedPlayCase{"BluePageCurrent4", 4, 4, false, 0},
                      LockedPlayCase{"BluePageCurrent16", 4, 16, false, 3},
                      // The red page while the blue epilogue is due: no blink on a hidden card.
                      LockedPlayCase{"RedPageCurrent17", 5, 17, false, 4},
                      LockedPlayCase{"RedPageCurrent18", 5, 18, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectTest, SixteenGemsOpenTheEpilogueAndItsCardBlinksThenStartsLevelSeventeen) {
    Boot();
    SetGems(true, 16);
    GoToChapterMenu();
    GoToLevelSelect(4);
    EXPECT_EQ(TextOf(EpilogueCard(1) + "/Gems/Count"), "16");
    ASSERT_TRUE(Interactable(EpilogueCard(1)));
    ClearSounds();
    events->Clear();

    Tap(EpilogueCard(1));
    EXPECT_EQ(SoundCount("TrailerHitBassTension"), 1u);
    // The shown card blinks, not a hidden regular one.
    EXPECT_TRUE(Active(EpilogueCard(1) + "/Border"));
    EXPECT_TRUE(Select().epilogueLevelButtons[0]->IsBlinking());
    for (const auto& card : Select().levelButtons) EXPECT_FALSE(card->IsBlinking());

    ASSERT_TRUE(h->RunUntil([this] { return events->Count(Type::LevelSelected) > 0; }, 4.0f));
    EXPECT_EQ(game::Game::instance->level, 17);
    EXPECT_EQ(game::Game::instance->levelOrderIndex, 17);
    ASSERT_TRUE(h->RunUntil([] { return game::Level::instance && game::Level::instance->id == 17; }, 6.0f));
}

}  // namespace
}  // namespace frontendtest
