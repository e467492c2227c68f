// The heads-up display over a level: the control group of each level state, the lock during
// cut-scenes (and gone when the next level initialises), the help button's attention timer,
// the help button's hide and show, and the hint arrow.
#include "core/Game.h"
#include "core/Main.h"
#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/AttractAttention.h"
#include "framework/HintArrow.h"
#include "frontend/GemCollectPanel.h"
#include "frontend/LevelUI.h"
#include "frontend/ScrollCollectPanel.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using State = game::Level::LevelState;
using Window = game::Windows::WindowType;

const std::string kPlay = kHud + "/Controls/Play";

class HudTest : public FrontendTest {
protected:
    void StartLevel() {
        Boot();
        PlayLevel(16);
    }
};

TEST_F(HudTest, AfterTheMenusTheLevelPlaysUnderTheHeadsUpDisplayWithItsPlayControls) {
    Boot();
    GoToChapterMenu();
    GoToLevelSelect(0);
    Tap(kSelect + "/Bottom/Play");
    ASSERT_TRUE(h->RunUntil(
        [] { return game::Level::instance && game::Level::instance->state == State::Play; }, 15.0f));
    EXPECT_EQ(CurrentMenu(), game::UIManager::LEVEL_UI);
    EXPECT_TRUE(Active(kPlay));
    EXPECT_TRUE(Active(kPlay + "/Help"));
    EXPECT_TRUE(Active(kPlay + "/Options"));
    EXPECT_TRUE(Active(kPlay + "/Inventory"));
    EXPECT_FALSE(Active(kPlay + "/Back"));  // only inside a view
    EXPECT_FALSE(Active(kHud + "/Reset"));
    EXPECT_FALSE(Active(kHud + "/GemPanel"));
    EXPECT_FALSE(Active(kHud + "/ScrollPanel"));
}

struct StateCase {
    State state;
    const char* group;
    bool help;
};

class ControlGroups : public HudTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ControlGroups, ShowOneGroupPerLevelState) {
    StartLevel();
    const StateCase& c = GetParam();
    Hud().SetControls(c.state);
    for (const char* group : {"DetectGround", "Place", "AdjustHeight", "Play", "Complete", "Appear"})
        EXPECT_EQ(Active(kHud + "/Controls/" + group), std::string(group) == c.group) << group;
    EXPECT_EQ(Find(kPlay + "/Help")->activeSelf(), c.help);
    EXPECT_FALSE(Active(kHud + "/Reset"));  // not an AR level
}

INSTANTIATE_TEST_SUITE_P(Table, ControlGroups,
                         ::testing::Values(StateCase{State::DetectGround, "DetectGround", false},
                                           StateCase{State::Place, "Place", false},
                                           StateCase{State::AdjustHeight, "AdjustHeight", false},
                                           StateCase{State::Play, "Play", true},
                                           StateCase{State::Complete, "Complete", true},
                                           StateCase{State::Appear, "Appear", false}));

TEST_F(HudTest, ThePlacementIconsWalkOnlyWhileTheirStateLasts) {
    StartLevel();
    engine::GameObject* place = Find(kHud + "/Controls/DetectGround/PlaceIcon");
    engine::GameObject* swipe = Find(kHud + "/Controls/AdjustHeight/SwipeIcon");
    Hud().SetControls(State::DetectGround);
    h->Wait(1.0f);
    EXPECT_TRUE(engine::Tween::IsTweening(*place));
    EXPECT_EQ(Hud().placeIconPosition, 1);
    Hud().SetControls(State::AdjustHeight);
    EXPECT_FALSE(engine::Tween::IsTweening(*place));
    EXPECT_TRUE(engine::Tween::IsTweening(*swipe));
    Hud().SetControls(State::Play);
    EXPECT_FALSE(engine::Tween::IsTweening(*swipe));
}

TEST_F(HudTest, WhileLockedEveryButtonIsSilentAndDoesNothing) {
    StartLevel();
    Hud().locked = true;
    ClearSounds();
    for (const char* button : {"/Help", "/Options"}) Tap(kPlay + button);
    h->Wait(1.0f);
    EXPECT_EQ(TapSounds(), 0);
    EXPECT_FALSE(Stack().IsWindowOpen());

    Hud().locked = false;
    Tap(kPlay + "/Options");
    h->Wait(0.5f);
    EXPECT_EQ(TapSounds(), 1);
    EXPECT_EQ(Stack().currentWindowType, Window::OPTIONS);
}

TEST_F(HudTest, ACutSceneLocksTheDisplayUntilItEnds) {
    StartLevel();
    // The fixture's door cut-scene (view id 2) lasts 2 s.
    game::Level::instance->OpenView(2, false);
    h->Wait(0.5f);
    ASSERT_TRUE(Hud().locked);
    ClearSounds();
    Tap(kPlay + "/Options");
    h->Wait(0.5f);
    EXPECT_FALSE(Stack().IsWindowOpen());
    EXPECT_EQ(TapSounds(), 0);
    ASSERT_TRUE(h->RunUntil([this] { return !Hud().locked; }, 4.0f));
    h->Wait(2.0f);
    Tap(kPlay + "/Options");
    h->Wait(0.5f);
    EXPECT_EQ(Stack().currentWindowType, Window::OPTIONS);
}

TEST_F(HudTest, ALevelLockedOnlyStopsTheHelpPulseWhenHelpIsPressed) {
    StartLevel();
    game::Level::instance->locked = true;
    Hud().AttractHelpButton();
    ASSERT_TRUE(Hud().HelpButtonAttracting());
    Tap(kPlay + "/Help");
    h->Wait(0.5f);
    EXPECT_FALSE(Stack().IsWindowOpen());
    EXPECT_FALSE(Hud().HelpButtonAttracting());
}

TEST_F(HudTest, ALockLeftBehindByAnUnfinishedLevelIsGoneWhenTheNextLevelInitialises) {
    StartLevel();
    // A timed lock (a cut-scene) with no view open; the player leaves through the options.
    game::Level::instance->Lock(true, 30.0f);
    ASSERT_TRUE(Hud().locked);
    Back();
    ASSERT_TRUE(h->RunUntil([this] { return Stack().currentWindowType == Window::OPTIONS; }, 1.0f));
    h->Wait(0.5f);
    Tap(kWindows + "/Options/Panel/LevelSelect");
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::CHAPTER_MENU; }, 3.0f));
    ASSERT_TRUE(WaitForUncover());

    GoToLevelSelect(0);
    Tap(kSelect + "/NormalLevels/Cards/Level2");
    ASSERT_TRUE(h->RunUntil(
        [] {
            return game::Level::instance && game::Level::instance->id == 14 &&
                   game::Level::instance->state == State::Play;
        },
        15.0f));
    EXPECT_FALSE(Hud().locked);
    ASSERT_TRUE(WaitForUncover());
    ClearSounds();
    Tap(kPlay + "/Options");
    h->Wait(0.5f);
    EXPECT_EQ(Stack().currentWindowType, Window::OPTIONS);
}

TEST_F(HudTest, TheHelpButtonPulsesThirtySecondsAfterTheLastProgressAndOnlyOnce) {
    StartLevel();
    Hud().ResetHelpButton();
    Hud().StartHintTimer();
    h->Wait(10.0f);
    // A second start later (more progress): the first wait no longer counts.
    Hud().StartHintTimer();
    h->Wait(29.5f);
    EXPECT_FALSE(Hud().HelpButtonAttracting());
    h->Wait(1.0f);
    EXPECT_TRUE(Hud().HelpButtonAttracting());
    EXPECT_TRUE(engine::Tween::IsTweening(*Find(kPlay + "/Help")));

    Hud().ResetHelpButton();
    h->Wait(1.0f);
    EXPECT_FALSE(Hud().HelpButtonAttracting());
    EXPECT_NEAR(Find(kPlay + "/Help")->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(HudTest, AHiddenHelpButtonNeverPulsesAndAnInstantHideStopsARunningShow) {
    StartLevel();
    engine::GameObject* help = Find(kPlay + "/Help");
    Hud().HideHelpButton(false);
    h->Wait(0.5f);
    EXPECT_NEAR(help->transform().localScale().x, 0.0f, 1e-4f);
    Hud().StartHintTimer();
    h->Wait(31.0f);
    EXPECT_FALSE(Hud().HelpButtonAttracting());

    // Shown, and hidden at once while the show is still growing it: it stays hidden.
    Hud().ShowHelpButton();
    h->Wait(0.1f);
    Hud().HideHelpButton(true);
    h->Wait(0.5f);
    EXPECT_NEAR(help->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_FALSE(Hud().helpButtonEnabled);

    Hud().ShowHelpButton();
    h->Wait(0.5f);
    EXPECT_NEAR(help->transform().localScale().x, Hud().buttonStartScale.x, 1e-4f);
}

TEST_F(HudTest, TheHintArrowFollowsItsLocationAndHidesWithoutOne) {
    StartLevel();
    engine::GameObject* spot = Find(kDrawerSpot);
    Hud().ShowHintArrow(spot, false);
    h->Frames(2);
    EXPECT_TRUE(Active(kHud + "/HintArrow"));
    EXPECT_EQ(Hud().hintTarget.Get(), spot);
    EXPECT_EQ(Find(kHud + "/HintArrow")->GetComponent<game::HintArrow>()->target.Get(), spot);
    Hud().ShowHintArrow(nullptr, false);
    EXPECT_FALSE(Active(kHud + "/HintArrow"));
    EXPECT_EQ(Hud().hintTarget.Get(), nullptr);
}

TEST_F(HudTest, BackInAViewLeavesItAndTheBackButtonShowsOnlyThere) {
    StartLevel();
    EnterDrawer();
    ASSERT_TRUE(game::Level::instance->currentView);
    EXPECT_TRUE(Active(kPlay + "/Back"));
    ClearSounds();
    Tap(kPlay + "/Back");
    h->Wait(2.0f);
    EXPECT_FALSE(game::Level::instance->currentView);
    EXPECT_FALSE(Active(kPlay + "/Back"));
    // "Back" is muted: the level plays its own camera sound.
    EXPECT_EQ(TapSounds(), 0);
}

}  // namespace
}  // namespace frontendtest
