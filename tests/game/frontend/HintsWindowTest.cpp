// The hints window: the endless counter and its header, the cost labels, the buttons' states
// from the hint engine, the actions closing the window, and the help button's timer starting
// again on every close.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Hints.h"
#include "frontend/Help.h"
#include "frontend/LevelUI.h"
#include "frontend/MenuButton.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Window = game::Windows::WindowType;

const std::string kHelpButton = kHud + "/Controls/Play/Help";
const std::string kPanel = kHelp + "/Panel";

class HintsWindowTest : public FrontendTest {
protected:
    void StartLevel() {
        Boot();
        PlayLevel(16);
    }
    void OpenHints() {
        Tap(kHelpButton);
        // The window type alone is not enough: the window may still be moving, and busy has to
        // clear before its buttons are used.
        ASSERT_TRUE(
            h->RunUntil([this] { return Stack().currentWindowType == Window::HELP && !Stack().busy; }, 1.0f));
        h->Wait(0.3f);
        // Drops the sound of the tap that opened the window, so later counts hold only what
        // happens inside it.
        ClearSounds();
    }
    // Needs both conditions: another open window, such as the options, does not count.
    bool HintsOpen() const { return Stack().IsWindowOpen() && Stack().currentWindowType == Window::HELP; }
};

TEST_F(HintsWindowTest, AFullPoolShowsEndlessHintsAndTheCostsOnTheLabels) {
    StartLevel();
    // The test relies on a new game starting with a pool at or above the endless limit, and stops
    // here if that changes.
    ASSERT_GE(game::Hints::hintsPoints, game::Help::ENDLESS_POINTS);
    OpenHints();
    EXPECT_EQ(TextOf(kPanel + "/HintCount"), "\xE2\x88\x9E");
    EXPECT_EQ(TextOf(kPanel + "/AvailableHints"), "Hints without end");
    EXPECT_EQ(TextOf(kPanel + "/ShowHintButton/Label"), "Show hint -1");
    EXPECT_EQ(TextOf(kPanel + "/SkipPuzzleButton/Label"), "Skip puzzle -3");
}

TEST_F(HintsWindowTest, BelowFiveThousandPointsTheCounterAndHeaderShowTheNumber) {
    StartLevel();
    // Changed after the level has started but before the window opens, so both texts have to be
    // built from the pool as it is at that point.
    game::Hints::hintsPoints = 4999;
    OpenHints();
    EXPECT_EQ(TextOf(kPanel + "/HintCount"), "4999");
    EXPECT_EQ(TextOf(kPanel + "/AvailableHints"), "Hints left: 4999");
}

TEST_F(HintsWindowTest, InTheRoomAHintCanBeShownButNoPuzzleSkippedAndInThePuzzleBoth) {
    StartLevel();
    OpenHints();
    EXPECT_TRUE(Interactable(kPanel + "/ShowHintButton"));
    EXPECT_FALSE(Get<engine::Button>(kPanel + "/SkipPuzzleButton")->interactable());
    // The window has to be closed before the tap on the lockbox, which lies in the room behind it.
    Back();
    h->Wait(0.5f);

    ASSERT_TRUE(h->Tap("/Content/Room/LockboxSpot"));
    h->Wait(3.0f);
    // Confirms that the lockbox view is open. Without a current view the next check would only
    // repeat the room case.
    ASSERT_TRUE(game::Level::instance->currentView);
    OpenHints();
    EXPECT_TRUE(Get<engine::Button>(kPanel + "/SkipPuzzleButton")->interactable());
    // The label takes the colour of the state.
    const auto* label = Get<engine::Text>(kPanel + "/SkipPuzzleButton/Label");
    EXPECT_EQ(label->color(), Get<game::MenuButton>(kPanel + "/SkipPuzzleButton")->textEnabledColor);

    // Read after the window has opened and just before the tap, so the difference is the price of
    // the skip alone: 3, as the button's label says.
    const int before = game::Hints::hintsPoints;
    Tap(kPanel + "/SkipPuzzleButton");
    h->Wait(0.5f);
    EXPECT_FALSE(HintsOpen());
    EXPECT_EQ(game::Hints::hintsPoints, before - 3);
}

TEST_F(HintsWindowTest, ShowHintClosesTheWindowWithTwoTapSounds) {
    StartLevel();
    OpenHints();
    Tap(kPanel + "/ShowHintButton");
    h->Wait(0.5f);
    EXPECT_FALSE(HintsOpen());
    // Sounds were cleared once the window was open, so both come from this one tap on the button
    // and what it sets off.
    EXPECT_EQ(TapSounds(), 2);
    EXPECT_TRUE(game::Level::instance->hint.has_value());
    EXPECT_TRUE(Active(kHud + "/HintArrow"));
}

// However the window closes, the help button starts to pulse 30 s later, not before.
enum class Close { BackKey, CloseButton, DimBackground };

class ClosingTheHintsWindow : public HintsWindowTest, public ::testing::WithParamInterface<Close> {};

TEST_P(ClosingTheHintsWindow, RestartsTheHelpButtonTimer) {
    StartLevel();
    OpenHints();
    EXPECT_FALSE(Hud().HelpButtonAttracting());
    switch (GetParam()) {
        case Close::BackKey:
            Back();
            break;
        case Close::CloseButton:
            Tap(kPanel + "/Back");
            break;
        case Close::DimBackground:
            // Twice the centre's y is the full screen height, so this point lies 40 units inside
            // the edge and off the panel: with a height of 1920 it is 1920 - 40 = 1880.
            h->TapAt({h->screenCentre().x, h->screenCentre().y * 2.0f - 40.0f});
            break;
    }
    h->Frames(1);
    // After one frame the window is either gone or on its way out. This makes sure that the
    // closing has begun before the 30 s are measured.
    ASSERT_TRUE(Stack().currentWindow.Get() == nullptr || Stack().busy);
    // The checks at 29.5 s and 30.5 s bracket the 30 s. PlayLevel alone has already waited 8 s in
    // the level, so a timer still running from the level's start would have fired before the first
    // of them.
    h->Wait(29.5f);
    EXPECT_FALSE(Hud().HelpButtonAttracting());
    h->Wait(1.0f);
    EXPECT_TRUE(Hud().HelpButtonAttracting());
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheHintsWindow,
                         ::testing::Values(Close::BackKey, Close::CloseButton, Close::DimBackground));

}  // namespace
}  // namespace frontendtest
