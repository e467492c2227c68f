// The level 13 script, in the live level: what it keeps shut at the start whatever the scene
// says, the aquarium's loop, and the door's two steps from the lock's report to the exit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "core/Model.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level13/DoorLockView13.h"
#include "levels/level13/Level13.h"
#include "levels/level13/ShipView.h"
#include "tests/levels/level13/Level13TestSupport.h"

namespace level13test {
namespace {

// Loading the level is left to each test, because two of them must step in between StartRun and
// GotoLevel, and one needs no level at all.
class Level13Script : public Level13Test {};

TEST_F(Level13Script, TheRoomLoadsWithoutAProblem) {
    PlayLevel(13);
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    EXPECT_TRUE(level());
}

TEST_F(Level13Script, TheDoorTheExitAndEveryGateStayShutAtTheStartEvenWhenTheSceneLeavesThemOn) {
    const std::vector<std::string> targets = {path::OpenDoorSpot, path::ExitSpot};
    const std::vector<std::string> gates = {path::HatchCover,   path::ControlRotator, path::ArrowsTarget,
                                            path::ArrowsPickup, path::Shell,          path::BlueGem,
                                            path::RopeTarget,   path::SocketTarget0,  path::SocketTarget1};
    StartRun();
    // A failed ASSERT inside StartRun leaves only StartRun, so the test has to stop itself before
    // it uses the game instance.
    ASSERT_FALSE(HasFatalFailure());
    // The scene as a careless author might leave it: every one of them switched on.
    engine::Subscription loaded = h->world().scenes.sceneLoaded.Connect([&](const std::string& name) {
        // Other scenes may load on the way, and the paths below exist only in this level's scene.
        if (name != "Level13") return;
        for (const std::string& p : targets) Get<game::Interactable>(p)->isEnabled = true;
        for (const std::string& p : gates) Get<game::BaseComponent>(p)->isEnabled = true;
    });
    game::Game::instance->GotoLevel(13);
    // level() is null until the level is there, so it is tested before its state is read. The
    // script must have undone the handler's changes by the time Play is reached.
    ASSERT_TRUE(
        WaitUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 15.0f));
    // The handler refers to this test's local lists, so it is disconnected as soon as it has
    // served.
    loaded.Release();
    for (const std::string& p : targets) EXPECT_FALSE(Get<game::Interactable>(p)->isEnabled) << p;
    for (const std::string& p : gates) EXPECT_FALSE(Get<game::BaseComponent>(p)->isEnabled) << p;
    EXPECT_FALSE(Find("/Content/Exit13")->activeSelf());
    for (const char* v : {"Winch", "ArrowsSlot", "Maze"})
        EXPECT_FALSE(Get<game::View>(path::Views + "/" + v)->isEnabled) << v;
    EXPECT_GE(SoundCount("LVL13_aquarium_work_lp"), 1u);
}

TEST_F(Level13Script, TheLocksReportTurnsTheDoorAjarThenItsTapSwingsItOpenAndLeadsToTheExit) {
    PlayLevel(13);
    engine::GameObject* leaf = Find(path::DoorLeaf);
    const glm::quat closed = leaf->transform().localRotation();
    // The turn is measured from the closed pose, whatever rotation the leaf was placed with. It is
    // a size without a direction: 30 means ajar either way.
    auto angle = [&] {
        return glm::degrees(glm::angle(glm::inverse(closed) * leaf->transform().localRotation()));
    };
    EnterView(path::DoorLockSpot);
    Get<game::DoorLockView13>(path::DoorLock)->OnAction();
    EXPECT_FALSE(Get<game::View>(path::DoorLock)->isEnabled);
    // The two waits bracket the delay: at 1.2 s the leaf has not moved, and at 2.4 s the turn that
    // began at 1.25 s has ended at 30 degrees.
    Wait(1.2f);
    EXPECT_LT(angle(), 0.5f) << "the door waits 1.25 s";
    Wait(1.2f);
    EXPECT_NEAR(angle(), 30.0f, 0.5f);
    EXPECT_EQ(SoundCount("LVL13_doorunlock"), 1u);
    EXPECT_EQ(OpenViewId(), -1) << "the camera is back in the room";
    ASSERT_TRUE(Get<game::Interactable>(path::OpenDoorSpot)->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::ExitSpot)->isEnabled);
    WaitForCamera();
    // A tap needs its target on the screen, and the camera, back in the room, may face elsewhere.
    ASSERT_TRUE(SwipeUntil(60.0f, [this] { return InSight(path::OpenDoorSpot); }));
    Tap(path::OpenDoorSpot);
    Wait(1.6f);
    // Measured from closed again, so the tap has added 60 degrees to the 30 of the first step.
    EXPECT_NEAR(angle(), 90.0f, 0.5f);
    EXPECT_EQ(SoundCount("LVL13_doorsqueak"), 1u);
    EXPECT_FALSE(Get<game::Interactable>(path::OpenDoorSpot)->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::HatchSpot)->isEnabled);
    EXPECT_TRUE(Get<game::Interactable>(path::ExitSpot)->isEnabled);
}

TEST_F(Level13Script, TheFishWheelsAnalyticsNamesFollowTheListsPattern) {
    // The names are compared letter for letter, prefix included, so changing either constant fails
    // here.
    EXPECT_EQ(game::AnalyticsManager::FISH_BIG_WHEEL_ACTIVATED, "Level4_FishBigWheelActivated");
    EXPECT_EQ(game::AnalyticsManager::FISH_SMALL_WHEEL_ACTIVATED, "Level4_FishSmallWheelActivated");
}

TEST_F(Level13Script, TheDebugShortcutIsNoNamedOperation) {
    PlayLevel(13);
    const auto* type = engine::ComponentRegistry::Instance().Find("Level13");
    // The type is dereferenced next, so a missing registration must end the test here.
    ASSERT_TRUE(type);
    EXPECT_EQ(type->operations.count("Test"), 0u);
}

TEST_F(Level13Script, OnAReplayTheDeckOpensOverTheTakenGemWithoutAnErrorAndStillHandsOutTheShell) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    // The array counts from 0, so index 12 belongs to level 13. It is set before GotoLevel because
    // the level removes a collected gem when it starts.
    game::Model::blueGemsCollected[12] = true;
    game::Game::instance->GotoLevel(13);
    ASSERT_TRUE(
        WaitUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 15.0f));
    EXPECT_FALSE(Find(path::BlueGem)) << "removed at the start";
    // The maze solved: the deck opens and the cabin's pickups are enabled.
    Get<game::ShipView>(path::Ship)->OpenShip();
    // Time for the deck to open and the pickups to be enabled. The gem's object is gone by then,
    // and the shell must still be switched on.
    Wait(3.0f);
    EXPECT_TRUE(Get<game::Touchable>(path::Shell)->isEnabled);
    EXPECT_TRUE(Find("/Content/Exit13")->activeSelf());
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace level13test
