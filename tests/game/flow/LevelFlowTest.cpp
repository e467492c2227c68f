// The playing session: a level started from the menus loads behind the cover, initialises,
// shows its intro and starts to play; a completed level leads to the next one, the chapter
// menu or the title menu; the rate window, the epilogue locks, the reminder around pauses, the
// mode switch, and a session without a heads-up display.
#include <gtest/gtest.h>

#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/Game.h"
#include "core/Language.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/SaveLoad.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelUI.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

using Type = game::EventManager::SystemEventType;
using TT = game::Transition::TransitionType;
using game::Game;
using game::Main;
using game::Transition;

// The recorder keeps payloads as plain integers, so transition types are compared in that form.
constexpr int kAutoPlay = static_cast<int>(TT::AutoPlay);
constexpr int kLoadScene = static_cast<int>(TT::LoadScene);

class LevelFlowTest : public FlowTest {
protected:
    // Boots straight into a level.
    void StartIn(int levelId) {
        LoadStart();
        // Has to be set between loading the start-up scene and the first frame, because start-up
        // reads it in that frame.
        h->Get<Main>("/Main")->startLevel = levelId;
        h->Frames(1);
        ASSERT_TRUE(WaitForPlay()) << "level " << levelId << " did not start to play";
    }
    // Plays a level from the game flow and waits until it plays.
    void Play(int levelId) {
        // The wait also checks the id, since a different level may still be current and playing
        // right after the call.
        Game::instance->GotoLevel(levelId);
        ASSERT_TRUE(h->RunUntil(
            [&] { return CurrentLevel() && CurrentLevel()->id == levelId && CurrentLevel()->playing; },
            10.0f))
            << "level " << levelId << " did not start to play";
    }
    double Now() const { return h->world().time.time; }
    void RunTo(double time) {
        // The small tolerance absorbs rounding in the summed frame times. The limit is the time
        // still to go plus one second: from 10.0 to 12.95 it is 3.95 seconds.
        h->RunUntil([&] { return Now() >= time - 1e-6; }, static_cast<float>(time - Now()) + 1.0f);
    }
    const std::vector<engine::AnalyticsEvent>& Analytics() { return h->engine().platform.analytics.events(); }
    // Looks through all events sent since the harness started, so it tells whether an event was
    // sent but not how often. Both parameters have to match.
    bool Sent(const std::string& name, int id) {
        for (const auto& e : Analytics())
            if (e.name == name && e.parameters == engine::AnalyticsParameters{{"version", 1}, {"id", id}})
                return true;
        return false;
    }
};

TEST_F(LevelFlowTest, ALevelLoadsBehindTheCoverAndPlaysAfterItsIntro) {
    Boot();
    // Marks where the boot's events end, so the order check further down sees only those of the
    // level start.
    const size_t first = events->entries.size();
    // Level ids and play orders differ: level 16 comes first in play order. The scene is therefore
    // Level16, while the analytics use 1 and the model's arrays use index 0.
    Main::instance->GotoGame(16);
    EXPECT_EQ(Game::instance->level, 16);
    EXPECT_EQ(Game::instance->levelOrderIndex, 1);
    EXPECT_TRUE(Sent("LevelStart", 1));
    EXPECT_TRUE(Sent("LevelStart1", 0));
    EXPECT_FLOAT_EQ(game::Model::playedLevels[0], 1.0f);
    // Starting a level already saves, before anything in it is completed.
    EXPECT_TRUE(std::filesystem::exists(game::SaveLoad::Path()));

    ASSERT_TRUE(h->RunUntil([&] { return events->Count(Type::LevelInited) == 1; }, 3.0f));
    EXPECT_EQ(ActiveSceneName(), "Level16");
    // The order is the point here: the old scene goes only after the cover has closed, and the
    // menu opens only after the level has announced itself.
    const std::vector<std::string> loadOrder = {
        "TransitionIn(0)", "StartTransition(0)", "SceneLoadStarted", "TransitionInComplete(0)",
        "SceneUnloaded",   "LevelInited",        "OpenMenu(3)"};
    EXPECT_EQ(events->Names(first), loadOrder);

    // The intro, timed from the level's announcement.
    const double t0 = events->Of(Type::LevelInited)[0].time;
    Transition* t = Transition::instance;
    EXPECT_EQ(t->numberText->text(), "1");
    EXPECT_EQ(t->textbox->text(), game::Language::GetText("levelName16"));
    // The times sit just before or after a step of the intro: the number is still hidden at 2.95
    // and fully shown at 3.55, and the name is hidden then and fully shown at 5.05.
    RunTo(t0 + 2.95);
    EXPECT_EQ(t->numberText->alpha(), 0.0f);
    RunTo(t0 + 3.55);
    EXPECT_FLOAT_EQ(t->numberText->alpha(), 1.0f);
    EXPECT_EQ(t->textbox->alpha(), 0.0f);
    RunTo(t0 + 4.75);
    EXPECT_NEAR(t->levelGroup->transform().localPosition().y, 160.0f, 0.01f);
    RunTo(t0 + 5.05);
    EXPECT_FLOAT_EQ(t->textbox->alpha(), 1.0f);
    // The intro is still running at 5.05 seconds, so the level must not have started yet.
    EXPECT_FALSE(CurrentLevel()->playing);
    EXPECT_TRUE(t->active);

    RunTo(t0 + 5.9);
    const auto out = events->Of(Type::TransitionOut);
    ASSERT_FALSE(out.empty());
    // The recorder has been running since SetUp, so the newest entry is the one that belongs to
    // this level.
    EXPECT_NEAR(out.back().time - t0, 5.5, 0.05);
    EXPECT_EQ(out.back().payload, kLoadScene);
    EXPECT_TRUE(CurrentLevel()->playing);
    EXPECT_FALSE(t->active);
    EXPECT_EQ(t->numberText->alpha(), 0.0f);
    EXPECT_EQ(t->textbox->alpha(), 0.0f);
    EXPECT_EQ(t->portal->alpha(), 0.0f);
}

TEST_F(LevelFlowTest, StartingALevelAgainIsReportedAsARepeat) {
    // The number in the event name is the play order, 1 for level 16. The first start must not
    // count as a repeat.
    StartIn(16);
    EXPECT_FALSE(Sent("LevelRepeat1", 0));
    Play(16);
    EXPECT_TRUE(Sent("LevelRepeat1", 0));
}

struct CompletionCase {
    // The id picks the scene and the play order picks what follows: level 12 is sixteenth in order
    // and so leads to the chapter menu.
    int levelId;
    int playOrder;
    Transition::ColorScheme cover;
    std::string achievement;  // empty: none
    std::string nextScene;
    int nextMenu;  // the menu opened after the level; -1: a level follows, no menu
};

TEST_F(LevelFlowTest, ACompletedLevelLeadsToWhatFollowsItsPlayOrder) {
    using CS = Transition::ColorScheme;
    const std::vector<CompletionCase> cases = {
        {16, 1, CS::White, game::AchievementsManager::FIRST_LEVEL, "Level14", -1},
        {12, 16, CS::White, "", "MainBackground", game::UIManager::CHAPTER_MENU},
        {17, 17, CS::Blue, game::AchievementsManager::FIRST_EPILOGUE, "MainBackground",
         game::UIManager::MAIN_MENU},
        {18, 18, CS::Red, game::AchievementsManager::SECOND_EPILOGUE, "MainBackground",
         game::UIManager::MAIN_MENU},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.levelId));
        // GoogleTest makes one fixture for the whole test, so each case is given a fresh game by
        // hand. Its own SetUp and TearDown still enclose the loop and stay paired.
        TearDown();
        SetUp();
        // Set before the first frame, so that start-up already meets a player who signs in and the
        // unlocks can go through.
        h->engine().platform.gameService.SetSignInAnswer(true);
        StartIn(c.levelId);
        ASSERT_EQ(Game::instance->levelOrderIndex, c.playOrder);
        const size_t mark = events->entries.size();

        Game::instance->LevelComplete();
        EXPECT_EQ(Transition::instance->colorScheme, c.cover);
        EXPECT_TRUE(Transition::instance->active);
        // Play orders count from 1 and the array from 0, so order 17 is found at index 16.
        EXPECT_TRUE(game::Model::completedLevels[c.playOrder - 1]);
        EXPECT_TRUE(Sent("LevelComplete", c.playOrder));
        EXPECT_TRUE(Sent("LevelComplete" + std::to_string(c.playOrder), 0));
        h->Frames(2);
        const auto& unlocks = h->engine().platform.gameService.unlockRequests();
        if (!c.achievement.empty()) {
            EXPECT_NE(std::find(unlocks.begin(), unlocks.end(), c.achievement), unlocks.end());
        } else {
            // Play order 16 has no achievement, so no request may be made at all.
            EXPECT_TRUE(unlocks.empty());
        }

        if (c.playOrder >= 17) {
            // The ending waits for a tap, accepted once it may be closed.
            ASSERT_TRUE(h->RunUntil([] { return Transition::instance->canHide; }, 6.0f));
            h->TapAt(h->screenCentre());
            // Play orders 17 and 18 go on only after the tap, and the completion event must then
            // have been fired exactly once.
            EXPECT_EQ(events->Count(Type::TransitionInComplete, kAutoPlay), 1);
        }
        ASSERT_TRUE(WaitForScene(c.nextScene, 12.0f));
        // Another second of frames would bring out a second menu opened by mistake, which the
        // exact comparison below would catch.
        h->Wait(1.0f);
        std::vector<int> menusOpened;
        for (size_t i = mark; i < events->entries.size(); ++i)
            if (events->entries[i].type == Type::OpenMenu) menusOpened.push_back(events->entries[i].payload);
        if (c.nextMenu < 0) {
            // When a level follows, the only menu opened is the one shown during play.
            EXPECT_EQ(menusOpened, std::vector<int>{game::UIManager::LEVEL_UI});
        } else {
            EXPECT_EQ(menusOpened, std::vector<int>{c.nextMenu});
        }
        if (c.playOrder >= 17) {
            // Finishing either epilogue level ends the first run.
            EXPECT_FALSE(game::Model::firstRun);
        }
    }
}

TEST_F(LevelFlowTest, TheRateWindowInterruptsTheCompletionOfItsPlayOrderEveryTime) {
    StartIn(14);
    // The test rests on level 14 sitting at the play order that asks for a rating. If the order or
    // the setting changes, this fails first.
    ASSERT_EQ(Game::instance->levelOrderIndex, Main::instance->rateUsLevel);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Counts add up over both rounds, so each round compares with its own starting count.
        const int autoPlaysBefore = events->Count(Type::TransitionInComplete, kAutoPlay);
        Game::instance->LevelComplete();
        ASSERT_TRUE(h->RunUntil(
            [] { return game::Windows::instance->currentWindowType == game::Windows::WindowType::RATE; },
            1.0f));
        // Nothing goes on while the window is open.
        h->Wait(6.0f);
        // Six seconds is longer than the 5.2 seconds the completion takes to move on by itself, so
        // an unchanged count shows that the window really holds it back.
        EXPECT_EQ(events->Count(Type::TransitionInComplete, kAutoPlay), autoPlaysBefore);
        EXPECT_TRUE(Transition::instance->active);

        // The window sits above the cover: its close button takes the tap.
        ASSERT_TRUE(h->Tap(RateCloseButtonPath()));
        const double closed = Now();
        ASSERT_TRUE(h->RunUntil(
            [&] { return events->Count(Type::TransitionInComplete, kAutoPlay) == autoPlaysBefore + 1; },
            7.0f));
        // The delay counts from the closing of the window, not from the completion of the level.
        EXPECT_NEAR(events->Of(Type::TransitionInComplete).back().time - closed, 5.2, 0.15);
        EXPECT_EQ(Transition::instance->textbox->text(),
                  Transition::ToUpper(game::Language::GetText("levelCompleteText")));
        ASSERT_TRUE(WaitForScene("Level15"));
        ASSERT_TRUE(WaitForPlay());
        // The flow has moved on to level 15, so the second round has to go back to level 14 first.
        Play(14);
    }
}

TEST_F(LevelFlowTest, ARateWindowThatCannotOpenDoesNotLeaveTheScreenCovered) {
    const std::vector<std::string> cases = {"window stack busy", "no rate window"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        TearDown();
        SetUp();
        StartIn(14);
        game::Windows* windows = game::Windows::instance;
        engine::Ref<game::Window> rate = windows->rate;
        // With no window to show, the completion has to go on by itself instead of waiting for a
        // close that never comes.
        if (c == "no rate window") windows->rate = nullptr;
        Game::instance->LevelComplete();
        // Set after the completion call, which closes windows itself, and before the rate window
        // is due half a second later.
        if (c == "window stack busy") windows->busy = true;
        const double completed = Now();
        ASSERT_TRUE(
            h->RunUntil([&] { return events->Count(Type::TransitionInComplete, kAutoPlay) == 1; }, 8.0f));
        // Half a second until the window would have opened plus the usual 5.2 seconds makes 5.7 in
        // all.
        EXPECT_NEAR(events->Of(Type::TransitionInComplete).back().time - completed, 0.5 + 5.2, 0.15);
        // Both are put back before the next scene is awaited, so the rest of the flow runs with
        // working windows.
        windows->busy = false;
        windows->rate = rate;
        EXPECT_TRUE(WaitForScene("Level15"));
    }
}

TEST_F(LevelFlowTest, TheEpilogueLevelsOpenWithSixteenGemsOfTheirColour) {
    Boot();
    struct Case {
        int blue, red, playOrder, state;
    };
    // Blue gems open play order 17 and red gems 18, and the other colour does not help: 15 blue
    // with 16 red leaves 17 locked. Orders 0 and 19 lie outside the game's 18; 0 counts as open,
    // and 19 stays locked even with all the gems.
    const std::vector<Case> cases = {
        {0, 0, 1, Game::LEVEL_OPEN},   {0, 0, 16, Game::LEVEL_OPEN},     {15, 16, 17, Game::LEVEL_LOCKED},
        {16, 0, 17, Game::LEVEL_OPEN}, {16, 15, 18, Game::LEVEL_LOCKED}, {0, 16, 18, Game::LEVEL_OPEN},
        {0, 0, 0, Game::LEVEL_OPEN},   {16, 16, 19, Game::LEVEL_LOCKED},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 16; ++i) {
            // Sets the first entries and clears the rest, so nothing is left over from the case
            // before.
            game::Model::blueGemsCollected[i] = i < c.blue;
            game::Model::redGemsCollected[i] = i < c.red;
        }
        EXPECT_EQ(Game::instance->GetLevelState(c.playOrder), c.state)
            << c.blue << " blue, " << c.red << " red, play order " << c.playOrder;
    }
}

TEST_F(LevelFlowTest, PausingSchedulesOneReminderAndComingBackCancelsIt) {
    Boot();
    auto& notifications = h->engine().platform.notifications;
    h->engine().platform.device.NotifyPause(true);
    // The notice is followed by a frame before the result is looked at, as it is for the return
    // further down.
    h->Frames(1);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const engine::NotificationRequest& reminder = notifications.scheduled()[0].request;
    EXPECT_EQ(reminder.channel, "halvik2Channel");
    // 2880 minutes are 48 hours.
    EXPECT_DOUBLE_EQ(reminder.delayMinutes, 2880.0);
    EXPECT_EQ(reminder.title, game::Language::GetText("notificationTitle"));
    EXPECT_EQ(reminder.text, game::Language::GetText("notificationBody"));
    // If the text were missing, both sides of the title comparison above would hold the same
    // placeholder and still match; this rules that out.
    EXPECT_NE(reminder.title, game::Language::NULL_TEXT);

    // A second pause without a return schedules nothing more.
    Game::instance->OnApplicationPause(true);
    EXPECT_EQ(notifications.scheduled().size(), 1u);

    h->engine().platform.device.NotifyPause(false);
    h->Frames(1);
    EXPECT_TRUE(notifications.scheduled().empty());
}

TEST_F(LevelFlowTest, PauseNoticesBeforeTheEndOfStartUpAreIgnored) {
    LoadStart();
    // Sent after the scene is loaded but before the frame in which start-up runs.
    h->engine().platform.device.NotifyPause(true);
    h->Frames(1);
    EXPECT_TRUE(Main::instance->started);
    EXPECT_TRUE(h->engine().platform.notifications.history().empty());
}

TEST_F(LevelFlowTest, ALevelPlaysAndCompletesWithoutAHeadsUpDisplay) {
    LoadStart();
    Main* main = h->Get<Main>("/Main");
    // The display is taken away before the first frame, so it is never set up. Loading, playing
    // and completing a level must then manage with both instances null.
    main->ui = nullptr;
    h->Find("/Main/UI")->Destroy();
    main->startLevel = 16;
    h->Frames(1);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(game::UIManager::instance, nullptr);
    EXPECT_EQ(game::LevelUI::instance, nullptr);
    Game::instance->LevelComplete();
    EXPECT_TRUE(WaitForScene("Level14", 10.0f));
}

TEST_F(LevelFlowTest, CompletingALevelUnlocksTheHeadsUpDisplayAndClosesAnyWindow) {
    StartIn(16);
    ASSERT_NE(game::LevelUI::instance, nullptr);
    // The lock and the open window are set up by hand, as they might stand in the middle of a
    // level, to show that completion clears both.
    game::LevelUI::instance->locked = true;
    game::Windows::instance->OpenWindow(game::Windows::WindowType::EXIT, false);
    // Gives the window time to open, so that the completion meets an open window and not one on
    // its way.
    h->Wait(0.5f);
    Game::instance->LevelComplete();
    EXPECT_FALSE(game::LevelUI::instance->locked);
    h->Wait(0.5f);
    EXPECT_FALSE(game::Windows::instance->IsWindowOpen());

    // And with the display gone, completing still works.
    Play(16);
    game::LevelUI::instance->gameObject().Destroy();
    // The frame carries out the destruction; after it the instance must be null and not point at
    // the old display.
    h->Frames(1);
    EXPECT_EQ(game::LevelUI::instance, nullptr);
    Game::instance->LevelComplete();
    EXPECT_TRUE(WaitForScene("Level14", 10.0f));
}

// Looks at the level from inside the firing that asks for the scene change.
struct FiringProbe {
    // The reference turns empty once the level is destroyed, so it can be tested from inside the
    // event without keeping the level alive.
    engine::Ref<FlowLevel> level;
    bool checked = false, levelAlive = false, loadRequested = false;
    // Starts with a value other than the one expected, so TransitionInComplete can only be seen
    // here if the level was reached earlier in the same firing.
    Type levelSaw = Type::LevelInited;
    void On(Type type, const game::Payload& data) {
        // Only the first matching event is looked at. Later firings leave the recorded values
        // alone.
        if (checked || type != Type::TransitionInComplete || data.AsEnum<TT>() != TT::LoadScene) return;
        checked = true;
        levelAlive = static_cast<bool>(level);
        if (level) levelSaw = level->lastEvent;
        loadRequested = engine::World::Current()->scenes.IsLoading();
    }
};

TEST_F(LevelFlowTest, ALevelStaysSafeThroughTheFiringThatReplacesItsScene) {
    StartIn(16);
    // Waits for the intro's cover to be gone, so that the next cover to close is the one asked for
    // below.
    ASSERT_TRUE(h->RunUntil([] { return !Transition::instance->active; }, 1.0f));
    // Declared before its subscription, which therefore ends first and cannot call a probe that is
    // gone.
    FiringProbe probe;
    probe.level = engine::Ref<FlowLevel>(CurrentLevel());
    // Subscribed after the start-up object and the level, so it runs last in the firing.
    game::EventSubscription token = game::EventManager::OnSystemEvent.Subscribe(&probe, &FiringProbe::On);

    Main::instance->GotoMenu(game::UIManager::MAIN_MENU);
    ASSERT_TRUE(h->RunUntil([&] { return probe.checked; }, 1.0f));
    // The start-up object asked for the new scene within the firing, and the level, later in
    // the list, was reached and still alive: the swap waits for the frame's scene-load phase.
    EXPECT_TRUE(probe.loadRequested);
    // A level destroyed at the moment the new scene is requested would be called after its end
    // later in the same firing.
    EXPECT_TRUE(probe.levelAlive);
    EXPECT_EQ(probe.levelSaw, Type::TransitionInComplete);
    // Once the swap is done the level is gone, and later firings skip it.
    EXPECT_FALSE(probe.level);
    EXPECT_EQ(ActiveSceneName(), "MainBackground");
    EXPECT_TRUE(h->RunUntil([] { return !Transition::instance->active; }, 1.0f));
}

TEST_F(LevelFlowTest, TheCameraPermissionAnswerDecidesTheMode) {
    Boot();
    // The answer arrives as text. A refusal keeps the normal mode and opens the window about
    // camera access.
    Game::instance->PermissionResult("false");
    EXPECT_EQ(Game::instance->mode, Game::GameMode::Normal);
    EXPECT_EQ(game::Windows::instance->currentWindowType, game::Windows::WindowType::CAMERA_ACCESS);
    EXPECT_TRUE(engine::Log::Contains("Callback.permissionWasGranted = false"));
    // Lets the window finish opening before the second answer arrives.
    h->Wait(0.5f);

    Game::instance->PermissionResult("true");
    EXPECT_EQ(Game::instance->mode, Game::GameMode::AR);
    EXPECT_EQ(events->Count(Type::ChangeGameMode, static_cast<int>(Game::GameMode::AR)), 1);

    // Back to normal from the menus: nothing to leave.
    Game::instance->ToggleGameMode();
    EXPECT_EQ(Game::instance->mode, Game::GameMode::Normal);
    // No level is running in AR, so leaving the mode must not load a scene.
    EXPECT_FALSE(h->world().scenes.IsLoading());
}

TEST_F(LevelFlowTest, SwitchingOffARInsideAnARLevelReturnsToTheChapterMenu) {
    StartIn(16);
    Game::instance->SetGameMode(Game::GameMode::AR);
    // The level has to be started in AR as well; with the mode alone there would be nothing to
    // leave, as in the test before.
    game::AR::instance->StartLevel(CurrentLevel());
    Game::instance->SetGameMode(Game::GameMode::Normal);
    ASSERT_TRUE(WaitForScene("MainBackground"));
    // The scene name changes before the menu is open, so one more frame is needed before asking
    // for the menu.
    h->Frames(1);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::CHAPTER_MENU);
}

// Level 11 has no scene (the fixture levels stand in for 9, 12-18 and 20, and no room of the game
// is built for it yet).
TEST_F(LevelFlowTest, ALevelWithoutASceneIsRefusedAndTheLevelSelectComesBack) {
    Boot();
    const float playedBefore = game::Model::playedLevels[10];
    const int currentBefore = game::Model::currentLevel;
    // The messages of the boot are dropped, so the refusal found next comes from this call.
    engine::Log::Clear();
    Main::instance->GotoGame(11);
    EXPECT_TRUE(
        engine::Log::Contains("level 11 cannot be played: there is no scene file scenes/Level11.json"));
    // The refusal must also lift any cover, or the player would be stuck in front of a closed
    // screen.
    ASSERT_TRUE(h->RunUntil([] { return !Transition::instance->active; }, 3.0f))
        << "the screen stays covered";
    EXPECT_EQ(ActiveSceneName(), "MainBackground");
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::LEVEL_SELECT);
    EXPECT_FALSE(Sent("LevelStart", game::Game::instance->levelOrderIndex));
    EXPECT_EQ(game::Model::playedLevels[10], playedBefore);
    // A refused level must leave the progress untouched, as if it had not been chosen.
    EXPECT_EQ(game::Model::currentLevel, currentBefore);
    // The back key works again: it leaves the level select.
    h->Back();
    h->Wait(1.0f);
    EXPECT_NE(game::UIManager::instance->CurrentMenuId(), game::UIManager::LEVEL_SELECT);
}

TEST_F(LevelFlowTest, ALevelCompletedBeforeOneWithoutASceneEndsInTheMenusWithItsProgressKept) {
    StartIn(9);  // play order 13; order 14 is level 11
    Game::instance->LevelComplete();
    // The completion screen runs its course before the next level is asked for and refused, hence
    // the long limit.
    ASSERT_TRUE(WaitForScene("MainBackground", 15.0f));
    ASSERT_TRUE(h->RunUntil([] { return !Transition::instance->active; }, 3.0f))
        << "the screen stays covered";
    // Coming from a completed level the player lands in the chapter menu, not in the level select
    // as after a direct choice.
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::CHAPTER_MENU);
    EXPECT_TRUE(engine::Log::Contains("level 11 cannot be played"));
    EXPECT_TRUE(game::Model::completedLevels[12]);
    // Reads the record back from the file, so the check covers what was saved and not only what
    // the model holds. Play order 13 is index 12.
    game::SaveLoad::Load();
    ASSERT_TRUE(game::SaveLoad::data);
    EXPECT_TRUE(game::SaveLoad::data->completedLevels[12]);
}

}  // namespace
}  // namespace flowtest
