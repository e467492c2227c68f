// The fixture level played headless as a player would, from the fly-in to the level-complete
// hand-over: orbit, room taps and drags, a view with pickups, the gem and the scroll, a latch,
// the pinch back, a hint with a failed drop, the key used on the lockbox, the cut-scene, the
// main door, the exit tour and the next level; then the skip variant and a replay.
#include <gtest/gtest.h>

#include "core/AchievementsManager.h"
#include "core/Main.h"
#include "core/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/Tween.h"
#include "framework/Exit.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Touchable.h"
#include "frontend/LevelUI.h"
#include "frontend/Transition.h"
#include "tests/game/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using game::EventManager;
using LevelEvent = EventManager::LevelEventType;
using ViewEvent = EventManager::ViewEventType;
using SystemEvent = EventManager::SystemEventType;

constexpr float kTolerance = 0.01f;
constexpr const char* kDrawer = "/Content/Views/DrawerView";
constexpr const char* kLockbox = "/Content/Views/LockboxPuzzle";

int L(LevelEvent t) { return static_cast<int>(t); }
int V(ViewEvent t) { return static_cast<int>(t); }
int S(SystemEvent t) { return static_cast<int>(t); }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class LevelPlayTest : public LevelTest {
protected:
    game::Interactable* Spot(const std::string& name) const {
        return Get<game::Interactable>("/Content/Room/" + name);
    }
    FixtureView* drawer() const { return Get<FixtureView>(kDrawer); }
    bool DrawerReceivedAction(const std::string& from, const std::string& data) const {
        for (const auto& r : drawer()->received)
            if (r.component == from && r.type == game::ComponentEventType::Action &&
                r.value.Is<std::string>() && r.value.As<std::string>() == data)
                return true;
        return false;
    }
    const game::GameCamera::RigAnimationState::Items& Target() const { return rig()->RigAnimation().final; }
    glm::vec3 WorldOf(const std::string& path) const { return Find(path)->transform().position(); }

    // 1. The swipe orbits the camera and announces the target yaw.
    void OrbitBySwipe() {
        SCOPED_TRACE("orbit");
        ExpectNear(engine::Camera::main()->transform().position(), {17.409f, 6.841f, -17.409f}, 0.05f);
        h->Swipe({100.0f, 0.0f}, 0.25f);
        const auto orbits = bus->Of("level", L(LevelEvent::CameraOrbit));
        ASSERT_FALSE(orbits.empty());
        EXPECT_NEAR(orbits.back().data.As<float>(), -5.0f, 0.01f);
        EXPECT_NEAR(glm::degrees(Target().lookOffset.yaw_rad), -5.0f, 0.01f);
        h->Wait(1.5f);
    }

    // 2. A press that moves beyond the threshold is no tap; a tap opens the drawer view.
    void OpenTheDrawer() {
        SCOPED_TRACE("drawer");
        ASSERT_TRUE(h->Drag("/Content/Room/DrawerSpot", {40.0f, 0.0f}, 0.2f));
        h->Wait(1.5f);
        EXPECT_EQ(bus->Count("level", L(LevelEvent::OpenView)), 0);
        EXPECT_EQ(level()->currentView.Get(), nullptr);

        Tap("/Content/Room/DrawerSpot");
        EXPECT_EQ(bus->LevelInts(LevelEvent::OpenView), std::vector<int>{0});
        EXPECT_EQ(SoundCount("ui_cameramoveIN"), 1u);
        EXPECT_FALSE(Spot("DrawerSpot")->isActivated);
        EXPECT_FALSE(Spot("LockboxSpot")->isActivated);
        EXPECT_TRUE(Spot("MainDoor")->isActivated);  // only view spots follow the view flow
        EXPECT_FALSE(hud()->backBtn->activeSelf());
        const double opened = bus->Of("level", L(LevelEvent::OpenView)).back().time;
        h->Wait(0.6f);
        const auto complete = bus->Of("level", L(LevelEvent::OpenViewComplete));
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0].data.As<int>(), 0);
        EXPECT_NEAR(complete[0].time - opened, 0.5, 0.02);
        EXPECT_TRUE(hud()->backBtn->activeSelf());
        h->Wait(2.5f);
        // The camera has flown into the pose, looking at the view.
        ExpectNear(Target().EyePosition(), WorldOf(std::string(kDrawer) + "/Pose0"));
        ExpectNear(Target().lookTarget, WorldOf(kDrawer));
    }

    // 3 and 4. The key, the blue gem and the scroll.
    void CollectThePickups() {
        SCOPED_TRACE("pickups");
        const size_t clicks = SoundCount("Click");
        Tap(std::string(kDrawer) + "/KeyPickup");
        EXPECT_EQ(SoundCount("Click"), clicks + 1);
        EXPECT_EQ(SoundCount("ui_itempickup"), 1u);
        EXPECT_TRUE(inventory()->HaveItemOfType("Key16"));
        EXPECT_TRUE(AnalyticsSent("CollectItem_Key16"));
        EXPECT_EQ(Find(std::string(kDrawer) + "/KeyPickup"), nullptr);
        EXPECT_TRUE(DrawerReceivedAction("KeyPickup", ""));

        Tap(std::string(kDrawer) + "/BlueGem");
        EXPECT_TRUE(game::Model::blueGemsCollected[15]);
        EXPECT_TRUE(AnalyticsSent("CollectGem_gemBlue_16"));
        auto saved = SavedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->blueGems[15]);

        Tap(std::string(kDrawer) + "/Scroll16");
        EXPECT_TRUE(game::Model::scrollsCollected[15]);
        EXPECT_EQ(game::Model::lastUnlockedScrollId, 1);
        saved = SavedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->scrolls[15]);
        EXPECT_EQ(Find(std::string(kDrawer) + "/BlueGem"), nullptr);
        EXPECT_EQ(Find(std::string(kDrawer) + "/Scroll16"), nullptr);
    }

    // 5. Sliding off the latch cancels; a tap hides the lid.
    void OpenTheLatch() {
        SCOPED_TRACE("latch");
        const std::string latch = std::string(kDrawer) + "/Latch";
        const auto at = h->ScreenPointOf(latch);
        ASSERT_TRUE(at.has_value());
        h->PressAt(*at);
        h->engine().input.PointerMove(EmptyScreenPoint());
        h->Frames(1);
        h->engine().input.PointerUp(EmptyScreenPoint());
        h->Frames(2);
        EXPECT_TRUE(Find(std::string(kDrawer) + "/Lid")->activeSelf());
        EXPECT_FALSE(DrawerReceivedAction("Latch", ""));

        Tap(latch);
        EXPECT_FALSE(Find(std::string(kDrawer) + "/Lid")->activeSelf());
        EXPECT_TRUE(DrawerReceivedAction("Latch", ""));
    }

    // 6. A slight pinch does nothing; a pinch in goes back to the room.
    void PinchBack() {
        SCOPED_TRACE("pinch");
        h->Pinch(0.96f, 1.0f / 60.0f);
        EXPECT_EQ(level()->currentView.Get(), drawer());
        EXPECT_EQ(SoundCount("ui_cameramoveOUT"), 0u);

        h->Pinch(0.94f, 1.0f / 60.0f);
        EXPECT_EQ(level()->currentView.Get(), nullptr);
        EXPECT_EQ(SoundCount("ui_cameramoveOUT"), 1u);
        EXPECT_EQ(bus->LevelInts(LevelEvent::CloseView), std::vector<int>{0});
        EXPECT_FALSE(hud()->backBtn->activeSelf());
        EXPECT_TRUE(Spot("DrawerSpot")->isActivated);
        h->Wait(2.0f);
    }

    // 7. A hint to use the key on the keyhole; a drop on nothing makes the key pulse again.
    void FollowAHint() {
        SCOPED_TRACE("hint");
        auto* keyhole = Get<game::Touchable>(std::string(kLockbox) + "/Keyhole");
        game::Hint hint;
        hint.SetData(keyhole, "Key16", 1);
        const float yawBefore = Target().lookOffset.yaw_rad;
        level()->ActivateHint(hint);
        EXPECT_NE(Target().lookOffset.yaw_rad, yawBefore);
        EXPECT_EQ(hud()->hintTarget.Get(), Find(std::string(kLockbox) + "/Keyhole/HintLocation"));
        EXPECT_TRUE(hud()->hintArrow->activeSelf());
        EXPECT_TRUE(inventory()->GetItemOfType("Key16")->active);
        EXPECT_FALSE(hud()->helpButtonEnabled);
        EXPECT_TRUE(AnalyticsSent("ActivatedHint_UseItem_Keyhole_Key16"));
        const auto used = bus->Of("level", L(LevelEvent::HintUsed));
        ASSERT_EQ(used.size(), 1u);
        // The event carries the hint itself, so a receiver can tell what was hinted.
        const game::Hint* carried = used[0].data.AsRecord<game::Hint>();
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->hintType, game::Hint::HintType::UseItem);
        EXPECT_EQ(carried->component.Get(), keyhole);
        EXPECT_EQ(carried->item, "Key16");
        h->Wait(2.0f);

        EXPECT_FALSE(inventory()->DropItem("Key16", EmptyScreenPoint()));
        EXPECT_TRUE(inventory()->HaveItemOfType("Key16"));
        EXPECT_TRUE(inventory()->GetItemOfType("Key16")->active);
        EXPECT_TRUE(level()->hint.has_value());
    }

    // 8. Into the lockbox, and the key on the keyhole.
    void UseTheKey() {
        SCOPED_TRACE("key");
        EnterView("/Content/Room/LockboxSpot");
        ASSERT_EQ(level()->currentView.Get(), Get<game::View>(kLockbox));
        EXPECT_TRUE(level()->hint.has_value());  // opening another view than a hinted one keeps it
        const auto keyhole = h->ScreenPointOf(std::string(kLockbox) + "/Keyhole");
        ASSERT_TRUE(keyhole.has_value());
        EXPECT_TRUE(inventory()->DropItem("Key16", *keyhole));
        h->Frames(1);
        EXPECT_TRUE(AnalyticsSent("UseItem_Keyhole_Key16"));
        EXPECT_FALSE(inventory()->HaveItemOfType("Key16"));
        const auto actions = bus->Of("view", V(ViewEvent::Action));
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(actions.back().viewId, 1);
        EXPECT_EQ(actions.back().data.As<std::string>(), "Key16");
        EXPECT_FALSE(level()->hint.has_value());
        EXPECT_FALSE(hud()->hintArrow->activeSelf());
        EXPECT_TRUE(hud()->helpButtonEnabled);
        EXPECT_TRUE(Get<game::Touchable>(std::string(kLockbox) + "/OpenButton")->isEnabled);
    }

    void PlayToTheLockbox() {
        OrbitBySwipe();
        OpenTheDrawer();
        CollectThePickups();
        OpenTheLatch();
        PinchBack();
        FollowAHint();
        UseTheKey();
    }

    // 9, after the lockbox is solved or skipped: the cut-scene opens, ends, and the exit glows.
    void WatchTheCutScene(double solvedAt) {
        SCOPED_TRACE("cut-scene");
        EXPECT_TRUE(level()->locked);
        EXPECT_TRUE(level()->isInCutScene);
        ASSERT_TRUE(h->RunUntil(
            [&] { return level()->currentView.Get() == Get<game::View>("/Content/Views/DoorCutScene"); },
            2.0f));
        const double cutAt = bus->Of("level", L(LevelEvent::OpenView)).back().time;
        EXPECT_NEAR(cutAt - solvedAt, 0.5, 0.05);
        EXPECT_TRUE(hud()->locked);
        h->Wait(0.5f);
        // Nothing leaves a cut-scene before its end: not the pinch, not the back button.
        game::View* cutScene = level()->currentView.Get();
        h->Pinch(0.9f, 1.0f / 60.0f);
        level()->GoBack();
        EXPECT_EQ(level()->currentView.Get(), cutScene);
        EXPECT_EQ(bus->Count("level", L(LevelEvent::OpenViewComplete)), 2);  // none for the cut-scene
        h->Wait(0.5f);
        ASSERT_TRUE(h->RunUntil([&] { return level()->currentView.Get() == nullptr; }, 2.0f));
        EXPECT_NEAR(h->world().time.time - cutAt, 2.0, 0.05);
        EXPECT_FALSE(level()->locked);
        EXPECT_FALSE(hud()->locked);
        EXPECT_FALSE(level()->isInCutScene);
        EXPECT_EQ(bus->LevelInts(LevelEvent::CloseView).back(), 2);
        EXPECT_TRUE(Find("/Content/Exit/ExitParticles")->activeSelf());
        EXPECT_TRUE(engine::Tween::IsTweening(*Find("/Content/Exit/Sphere")));
        h->Wait(2.0f);
    }

    // 10 to 12: the main door, the exit tour, the hand-over and the next level.
    void LeaveThroughTheExit() {
        {
            SCOPED_TRACE("door");
            Tap("/Content/Room/MainDoor");
            EXPECT_FALSE(Spot("DrawerSpot")->isEnabled);
            EXPECT_FALSE(Spot("LockboxSpot")->isEnabled);
            EXPECT_TRUE(Spot("MainDoor")->isEnabled);
            EXPECT_FALSE(Spot("ExitSpot")->isEnabled);
            h->Wait(0.6f);
            EXPECT_EQ(level()->exitEnables, 1);
            EXPECT_TRUE(Spot("ExitSpot")->isEnabled);
        }
        SCOPED_TRACE("exit");
        engine::Bloom& bloom = Get<engine::PostProcessVolume>("/PostFX")->bloom;
        Tap("/Content/Room/ExitSpot");
        const double tapped = h->world().time.time;
        EXPECT_TRUE(level()->complete);
        EXPECT_TRUE(level()->locked);
        EXPECT_TRUE(hud()->locked);
        ASSERT_EQ(SoundCount("ui_leveltransition"), 1u);
        EXPECT_FLOAT_EQ(LastSound("ui_leveltransition")->volume, 0.75f);
        ExpectNear(Target().lookTarget, WorldOf("/Content/Exit/TourA"));
        ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourA/Pose"));
        EXPECT_EQ(SoundCount("exitSound"), 0u);

        ASSERT_TRUE(h->RunUntil([&] { return SoundCount("exitSound") == 1; }, 1.5f));
        EXPECT_NEAR(h->world().time.time - tapped, 1.0, 0.05);
        ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourB/Pose"));
        EXPECT_FALSE(AnalyticsSent("LevelComplete", 1));

        ASSERT_TRUE(
            h->RunUntil([&] { return bus->Count("system", S(SystemEvent::LevelCompleted)) == 1; }, 1.0f));
        EXPECT_NEAR(h->world().time.time - tapped, 1.4, 0.05);
        EXPECT_TRUE(AnalyticsSent("LevelComplete", 1));
        EXPECT_TRUE(AnalyticsSent("LevelComplete1", 0));
        EXPECT_TRUE(game::Model::completedLevels[0]);
        auto saved = SavedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->completedLevels[0]);
        EXPECT_TRUE(h->engine().platform.gameService.IsUnlocked(game::AchievementsManager::FIRST_LEVEL));
        ASSERT_NE(game::Transition::instance, nullptr);
        EXPECT_TRUE(game::Transition::instance->active);
        EXPECT_EQ(game::Transition::instance->transitionType,
                  game::Transition::TransitionType::LevelComplete);
        EXPECT_EQ(game::Transition::instance->colorScheme, game::Transition::ColorScheme::White);
        EXPECT_GT(bloom.intensity, 1.0f);

        ASSERT_TRUE(h->RunUntil([&] { return h->world().time.time - tapped >= 2.05; }, 1.0f));
        ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourC/Pose"));
        ExpectNear(Target().lookTarget, WorldOf("/Content/Exit/TourC"));

        // A second tap on the exit does nothing.
        level()->InteractableClicked(*Spot("ExitSpot"));
        level()->LevelComplete();
        EXPECT_EQ(SoundCount("ui_leveltransition"), 1u);

        SCOPED_TRACE("next level");
        ASSERT_TRUE(h->RunUntil(
            [] { return game::Main::instance && game::Main::instance->sceneToLoad == "Level14"; }, 20.0f));
    }
};

TEST_F(LevelPlayTest, FixtureLevelPlaysFromTheFlyInToTheLevelCompleteHandOver) {
    BootToPlay();
    ASSERT_NE(level(), nullptr);
    PlayToTheLockbox();
    if (HasFatalFailure()) return;

    Tap(std::string(kLockbox) + "/OpenButton");
    const double solved = h->world().time.time;
    EXPECT_TRUE(AnalyticsSent("PuzzleComplete_LockboxPuzzle"));
    EXPECT_FALSE(AnalyticsSent("PuzzleSkipped_LockboxPuzzle"));
    const auto complete = bus->Of("view", V(ViewEvent::Complete));
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].viewId, 1);
    WatchTheCutScene(solved);
    if (HasFatalFailure()) return;
    LeaveThroughTheExit();
}

TEST_F(LevelPlayTest, SkippingTheLockboxCompletesItWithoutTheSolvedEvent) {
    BootToPlay();
    ASSERT_NE(level(), nullptr);
    PlayToTheLockbox();
    if (HasFatalFailure()) return;

    const glm::vec3 lidBefore = Find(std::string(kLockbox) + "/LockboxLid")->transform().localPosition();
    EXPECT_TRUE(level()->SkipPuzzle());
    const double skipped = h->world().time.time;
    EXPECT_TRUE(AnalyticsSent("PuzzleSkipped_LockboxPuzzle"));
    EXPECT_FALSE(AnalyticsSent("PuzzleComplete_LockboxPuzzle"));
    EXPECT_EQ(bus->Count("view", V(ViewEvent::Complete)), 1);
    EXPECT_NE(Find(std::string(kLockbox) + "/LockboxLid")->transform().localPosition(), lidBefore);
    // A solved puzzle cannot be skipped again.
    EXPECT_FALSE(level()->SkipPuzzle());
    WatchTheCutScene(skipped);
    if (HasFatalFailure()) return;
    LeaveThroughTheExit();
}

TEST_F(LevelPlayTest, AReplayInANewRunStartsWithoutTheCollectedGemAndScroll) {
    BootToPlay();
    ASSERT_NE(level(), nullptr);
    OrbitBySwipe();
    OpenTheDrawer();
    CollectThePickups();
    if (HasFatalFailure()) return;
    EndRun();

    BootToPlay();
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(AnalyticsSent("LevelRepeat1"));
    EXPECT_EQ(Find(std::string(kDrawer) + "/BlueGem"), nullptr);
    EXPECT_EQ(Find(std::string(kDrawer) + "/Scroll16"), nullptr);
    EXPECT_NE(Find(std::string(kDrawer) + "/KeyPickup"), nullptr);  // items are not progress
}

}  // namespace
}  // namespace leveltest
