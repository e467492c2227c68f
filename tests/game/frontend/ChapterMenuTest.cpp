// The chapter menu: its cards, "Play" choosing the current level's chapter, the blink that
// leads to exactly one level-select request, and no request once the menu has been left.
#include "core/Main.h"
#include "core/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frontend/ChapterButton.h"
#include "frontend/LevelSelect.h"
#include "frontend/Shop.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Type = game::EventManager::SystemEventType;

class ChapterMenuTest : public FrontendTest {};

// The two totals differ, 7 and 16, so an epilogue card that counted the other colour's array would
// fail. The flags are written before the menu opens, and the cards are read only after that.
TEST_F(ChapterMenuTest, CardsReadTheChapterNamesAndTheGemsOfEachColour) {
    Boot();
    game::Model::blueGemsCollected.fill(false);
    for (int i = 0; i < 7; ++i) game::Model::blueGemsCollected[static_cast<size_t>(i)] = true;
    for (int i = 0; i < 16; ++i) game::Model::redGemsCollected[static_cast<size_t>(i)] = true;
    GoToChapterMenu();

    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter1/Header"), "Clockwork House");
    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter2/Header"), "Iron and Steam");
    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter3/Header"), "Forgotten Halls");
    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter4/Header"), "City of Locks");
    EXPECT_EQ(TextOf(kShop + "/Cards/Epilogue1/Header"), "Epilogue: Blue");
    EXPECT_EQ(TextOf(kShop + "/Cards/Epilogue2/Header"), "Epilogue: Red");
    EXPECT_EQ(TextOf(kShop + "/Cards/Epilogue1/Gems/Count"), "7");
    EXPECT_EQ(TextOf(kShop + "/Cards/Epilogue2/Gems/Count"), "16");
    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter1/Small/Label"), "Play");
    // No frame shows until a card is chosen.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(Active(kShop + "/Cards/Chapter" + std::to_string(i) + "/Border"));
    EXPECT_FALSE(Active(kShop + "/Header"));
    // The play button draws the eye.
    EXPECT_TRUE(engine::Tween::IsTweening(*Find(kShop + "/Bottom/Play/Glow")));
}

TEST_F(ChapterMenuTest, PlayBlinksTheFirstCardForThreeAndAHalfSecondsThenAsksOnceForTheLevelSelect) {
    Boot();
    GoToChapterMenu();
    ClearSounds();
    // Drops what booting and opening this menu recorded, so the single level-select request
    // expected below can only come from the tap that follows.
    events->Clear();

    Tap(kShop + "/Bottom/Play");
    // The base stays silent for "Play"; the card plays the tap sound.
    EXPECT_EQ(TapSounds(), 1);
    EXPECT_TRUE(Active(kShop + "/Cards/Chapter1/Border"));
    EXPECT_TRUE(game::ChapterButton::isButtonClicked);

    // A second card tap during the blink does nothing.
    h->Wait(1.0f);
    // The sound count runs on from ClearSounds, so a total that is still 1 means this second tap
    // made no sound of its own.
    Tap(kShop + "/Cards/Chapter3");
    EXPECT_EQ(TapSounds(), 1);

    // The clock is read about one second into the blink, after the wait and the second tap. What
    // should remain is 3.6 - 1.0 - 2/60, about 2.57 s, and the tolerance of 0.1 s is six frames at
    // 60 a second.
    const double start = Now();
    ASSERT_TRUE(h->RunUntil([this] { return events->Count(Type::StartTransition) > 0; }, 5.0f));
    // 12 passes of 0.3 s from the tap.
    EXPECT_NEAR(Now() - start, 3.6 - 1.0 - 2.0 / 60.0, 0.1);
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::LEVEL_SELECT; }, 3.0f));
    // Keeps running after the menu has opened, so that a second, late request would still be
    // recorded and push the count past 1.
    h->Wait(2.0f);
    EXPECT_EQ(events->Count(Type::OpenMenu, game::UIManager::LEVEL_SELECT), 1);
    // Chapter ids count from zero while the card names count from one: card Chapter1 is id 0.
    EXPECT_EQ(Select().chapterId, 0);
    EXPECT_FALSE(game::ChapterButton::isButtonClicked);
}

// A level id and the zero-based chapter expected for it. Values 0 to 3 are the four chapter cards,
// 4 and 5 the two epilogues.
struct CurrentLevelCase {
    int currentLevel;
    int chapter;
};

class PlayPicksTheCurrentChapter : public FrontendTest,
                                   public ::testing::WithParamInterface<CurrentLevelCase> {};

TEST_P(PlayPicksTheCurrentChapter, AndTheLevelSelectOpensOnIt) {
    Boot();
    GoToChapterMenu();
    // Set with the menu already open, so the chapter has to be worked out when it is asked for. A
    // value remembered from the menu's opening would fail here.
    game::Model::currentLevel = GetParam().currentLevel;
    EXPECT_EQ(ChapterMenu().CalculateCurrentChapter(), GetParam().chapter);

    Tap(kShop + "/Bottom/Play");
    // The limit has to cover the whole 3.6 s blink and the transition after it.
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::LEVEL_SELECT; }, 6.0f));
    EXPECT_EQ(Select().chapterId, GetParam().chapter);
    EXPECT_EQ(game::UIManager::instance->chapter, GetParam().chapter);
    // Only ids 4 and 5 show the epilogue page: level 16 gives chapter 3 and leaves it hidden,
    // level 17 gives chapter 4 and shows it.
    EXPECT_EQ(Active(kSelect + "/EpilogueLevels"), GetParam().chapter >= 4);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayPicksTheCurrentChapter,
                         ::testing::Values(CurrentLevelCase{1, 0}, CurrentLevelCase{5, 1},
                                           CurrentLevelCase{12, 2}, CurrentLevelCase{16, 3},
                                           CurrentLevelCase{17, 4}, CurrentLevelCase{18, 5}));

// Leaving the chapter menu during a blink: the blink's end requests nothing, and the cards
// take taps again afterwards.
struct LeaveCase {
    // Becomes the last part of the generated test's name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // True leaves by the main menu button of the options window, false by the back key.
    bool throughOptions;
};

class ChapterBlinkOutlivingItsMenu : public FrontendTest, public ::testing::WithParamInterface<LeaveCase> {};

// The blink is left half a second after it starts, with about three seconds still to run, so its
// end falls due while the title menu is showing.
TEST_P(ChapterBlinkOutlivingItsMenu, RequestsNothing) {
    Boot();
    GoToChapterMenu();
    Tap(kShop + "/Cards/Chapter2");
    h->Wait(0.5f);
    if (GetParam().throughOptions) {
        Tap(kShop + "/Bottom/Options");
        h->Wait(0.5f);
        Tap(kWindows + "/Options/Panel/MainMenu");
    } else {
        Back();
    }
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::MAIN_MENU; }, 5.0f));
    // Cleared only once the title menu is reached, because leaving raises menu events of its own
    // that must not be counted.
    events->Clear();
    // Longer than the rest of the 3.6 s blink, so a request made at its end would arrive within
    // this wait.
    h->Wait(5.0f);
    EXPECT_EQ(events->Count(Type::OpenMenu), 0);
    EXPECT_EQ(events->Count(Type::StartTransition), 0);
    EXPECT_EQ(CurrentMenu(), game::UIManager::MAIN_MENU);
    // The flag is static and shared by the cards. Were it left set, the next card tap would be
    // ignored, as a tap during a blink is.
    EXPECT_FALSE(game::ChapterButton::isButtonClicked);
    EXPECT_FALSE(Active(kShop + "/Cards/Chapter2/Border"));

    // Back in the chapter menu a card works again.
    GoToChapterMenu();
    // Taps the same card, Chapter2, whose blink was cut short above, and this time lets it run
    // through to the level select.
    GoToLevelSelect(1);
    EXPECT_EQ(Select().chapterId, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ChapterBlinkOutlivingItsMenu,
                         ::testing::Values(LeaveCase{"BackKey", false}, LeaveCase{"OptionsToTitle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterMenuTest, PressFeedbackShrinksTheCardAndReleasesIt) {
    Boot();
    GoToChapterMenu();
    engine::GameObject* card = Find(kShop + "/Cards/Chapter4");
    // Press holds the card down without letting go, so the shrunken size can be read while the
    // finger is still on it. A plain tap would leave no such moment.
    ASSERT_TRUE(h->Press(kShop + "/Cards/Chapter4"));
    h->Wait(0.3f);
    EXPECT_NEAR(card->transform().localScale().x, 0.95f, 1e-3f);
    h->Release();
    h->Wait(0.3f);
    EXPECT_NEAR(card->transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace frontendtest
