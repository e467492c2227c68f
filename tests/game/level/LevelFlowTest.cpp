// The level's rules one at a time on the fixture level: the guards of opening a view, the
// delayed open and the lock timers, cut-scene endings, the main door, the exit tour, hints
// and skips, the camera turn toward a view, and what a level does without the start-up object.
#include <gtest/gtest.h>

#include <cmath>

#include "boot/GameBoot.h"
#include "core/Haptics.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/Exit.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Touchable.h"
#include "frontend/LevelUI.h"
#include "frontend/RegisterMenuComponents.h"
#include "frontend/UIManager.h"
#include "tests/game/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using game::EventManager;
using LevelEvent = EventManager::LevelEventType;

// In the fixture these are the views with ids 0, 1 and 2, in this order.
constexpr const char* kDrawer = "/Content/Views/DrawerView";
constexpr const char* kLockbox = "/Content/Views/LockboxPuzzle";
constexpr const char* kCutScene = "/Content/Views/DoorCutScene";

// The bus log keeps event types as plain integers, so the enumerators are converted before they
// are compared with it.
int L(LevelEvent t) { return static_cast<int>(t); }

// Starts each test in the room with play running and an empty bus log, so the events a test counts
// are its own.
class LevelFlowTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        BootToPlay();
        // A fatal failure here makes gtest skip the test body, which would otherwise use a null
        // level.
        ASSERT_NE(level(), nullptr);
        bus->Clear();
    }
    game::View* View(int id) const { return level()->GetView(id); }
    game::Puzzle* lockbox() const { return Get<game::Puzzle>(kLockbox); }
    game::Exit* exit() const { return level()->exit.Get(); }
    // Where the camera is heading, not where it is now. Tests can therefore check a destination
    // right after a request, without waiting for the move to end.
    const game::GameCamera::RigAnimationState::Items& Target() const { return rig()->RigAnimation().final; }
    glm::vec3 WorldOf(const std::string& path) const { return Find(path)->transform().position(); }
    // Opens a view through the level and lets the camera arrive.
    void Open(int id) {
        level()->OpenView(id, false);
        h->Wait(1.0f);
    }
    // The game time at which a level event type was last fired.
    double LastTime(LevelEvent type) const { return bus->Of("level", L(type)).back().time; }
};

// Compares each axis by itself, so the tolerance is per component and not a distance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- registry ---------------------------------------------------------------------------

TEST_F(LevelFlowTest, ViewsAreOrderedByIdAndTheRoomStartsActive) {
    // Fatal on purpose: the loop below indexes three views.
    ASSERT_EQ(level()->views.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(level()->views[static_cast<size_t>(i)]->id, i);
    EXPECT_EQ(level()->state, game::Level::LevelState::Play);
    EXPECT_TRUE(Get<game::Interactable>("/Content/Room/DrawerSpot")->isActivated);
    EXPECT_FALSE(Get<game::Interactable>("/Content/Room/ExitSpot")->isEnabled);  // until the door opens
    EXPECT_TRUE(Find("/PostFX")->activeSelf());  // high quality keeps post-processing
    EXPECT_TRUE(hud()->controls[3]->activeSelf());
}

TEST_F(LevelFlowTest, RoomTapsOverCanvasElementsOfTheCanvasLayerAreIgnored) {
    // The same tap is made twice, with a different cover each time. Only the cover's layer decides
    // whether the room receives it.
    Find("/Overlay/Cover")->SetActive(true);
    Tap("/Content/Room/DrawerSpot");
    EXPECT_TRUE(level()->IsPointerOverUIObject());
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    Find("/Overlay/Cover")->SetActive(false);

    // An element on another layer does not count.
    Find("/Overlay/OtherLayerCover")->SetActive(true);
    Tap("/Content/Room/DrawerSpot");
    EXPECT_FALSE(level()->IsPointerOverUIObject());
    EXPECT_EQ(level()->currentView.Get(), View(0));
}

// ---- opening views ----------------------------------------------------------------------

TEST_F(LevelFlowTest, RefusedOpenRequestsChangeNothing) {
    // Starts inside view 1 and not in the room, so a refused request must also leave the open view
    // alone. The sound count is taken after this opening, which plays the entry sound itself.
    Open(1);
    const size_t entrySounds = SoundCount("ui_cameramoveIN");
    bus->Clear();
    struct Case {
        const char* what;
        int id;
        std::function<void()> arrange;
        std::function<void()> restore;
    };
    // Each case sets up one reason for refusal and takes it away again. The valid ids are 0 to 2,
    // so 3 and -1 are the nearest ones outside.
    const std::vector<Case> cases = {
        {"id equal to the number of views", 3, [] {}, [] {}},
        {"negative id", -1, [] {}, [] {}},
        {"disabled view", 0, [this] { level()->EnableView(0, false); },
         [this] { level()->EnableView(0, true); }},
        {"refused by the level", 0, [this] { level()->refusedViews = {0}; },
         [this] { level()->refusedViews.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        level()->OpenView(c.id, false);
        h->Frames(2);
        // Restored before the checks, so a case that fails does not pass its setup on to the next.
        // The empty bus also means that arranging and restoring fired no events.
        c.restore();
        EXPECT_EQ(bus->entries.size(), 0u);
        EXPECT_EQ(SoundCount("ui_cameramoveIN"), entrySounds);
        EXPECT_EQ(level()->currentView.Get(), View(1));
    }
}

TEST_F(LevelFlowTest, ReopeningAndSwitchingViewsMoveWithoutTheEntrySound) {
    // Coming from the room plays the entry sound once. The count must still be 1 at the end, after
    // a reopening and a switch.
    Open(0);
    EXPECT_EQ(SoundCount("ui_cameramoveIN"), 1u);
    bus->Clear();
    // Reopening the current view is not ignored: it closes and opens again, with both events fired
    // at once and the completion following within 0.6 seconds.
    level()->OpenView(0, false);
    EXPECT_EQ(bus->LevelInts(LevelEvent::CloseView), std::vector<int>{0});
    EXPECT_EQ(bus->LevelInts(LevelEvent::OpenView), std::vector<int>{0});
    h->Wait(0.6f);
    EXPECT_EQ(bus->LevelInts(LevelEvent::OpenViewComplete), std::vector<int>{0});

    bus->Clear();
    level()->OpenView(1, false);
    // The close of the old view must come before the open of the new one. The size is asserted
    // because the next lines index the entries.
    ASSERT_EQ(bus->entries.size(), 2u);
    EXPECT_EQ(bus->entries[0].type, L(LevelEvent::CloseView));
    EXPECT_EQ(bus->entries[0].data.As<int>(), 0);
    EXPECT_EQ(bus->entries[1].type, L(LevelEvent::OpenView));
    EXPECT_EQ(bus->entries[1].data.As<int>(), 1);
    EXPECT_EQ(SoundCount("ui_cameramoveIN"), 1u);
}

TEST_F(LevelFlowTest, GoingBackReturnsToTheParentOrToTheRoom) {
    // Links view 1 to view 0 as its parent, so going back takes two steps: first to the parent,
    // then to the room.
    View(1)->parent = engine::Ref<game::View>(View(0));
    View(1)->disableBlockerOnOpen = true;
    Open(1);
    EXPECT_FALSE(level()->blocker->enabled());
    level()->GoBack();
    EXPECT_TRUE(level()->blocker->enabled());
    EXPECT_EQ(level()->currentView.Get(), View(0));
    // Returning to a parent is silent; the sound of leaving belongs to the return to the room,
    // checked at the end.
    EXPECT_EQ(SoundCount("ui_cameramoveOUT"), 0u);
    h->Wait(1.0f);

    // A parent that cannot be opened leaves the view open.
    View(0)->parent = engine::Ref<game::View>(View(1));
    // With view 1 disabled the request to open the parent is refused, and view 0 must not be
    // closed on the way.
    level()->EnableView(1, false);
    level()->GoBack();
    EXPECT_EQ(level()->currentView.Get(), View(0));

    View(0)->parent = nullptr;
    level()->GoBack();
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    EXPECT_EQ(SoundCount("ui_cameramoveOUT"), 1u);
    EXPECT_FALSE(hud()->backBtn->activeSelf());
    EXPECT_TRUE(Get<game::Interactable>("/Content/Room/LockboxSpot")->isActivated);
}

TEST_F(LevelFlowTest, ASwipeInAViewDoesNotOrbit) {
    Open(0);
    // The eye position is read from the camera's target, so an orbit that had only just begun
    // would show as well.
    const glm::vec3 eye = Target().EyePosition();
    h->Swipe({200.0f, 0.0f}, 0.25f);
    EXPECT_EQ(bus->Count("level", L(LevelEvent::CameraOrbit)), 0);
    ExpectNear(Target().EyePosition(), eye, 1e-4f);
}

TEST_F(LevelFlowTest, ALaterDelayedOpenReplacesAnEarlierOne) {
    level()->OpenView(2, 1.0f, true);  // the cut-scene: prepared for at once
    EXPECT_TRUE(level()->isInCutScene);
    EXPECT_TRUE(level()->locked);
    h->Wait(0.2f);
    level()->OpenView(0, 0.5f, true);
    // The first request would open at 1.0 seconds. The second, made at 0.2 with a delay of 0.5,
    // opens at 0.7. This wait runs to 1.7, past both, so a surviving first request would show up
    // as a second OpenView event.
    h->Wait(1.5f);
    EXPECT_EQ(bus->LevelInts(LevelEvent::OpenView), std::vector<int>{0});
    EXPECT_TRUE(level()->locked);  // the 8 s lock of the first request stays
    // The replaced cut-scene request no longer blocks the pinch-back once its lock is over.
    EXPECT_FALSE(level()->isInCutScene);
    // Brings the time since the first request to 8.7 seconds, past its 8 second lock.
    h->Wait(7.0f);
    ASSERT_FALSE(level()->locked);
    h->Pinch(0.94f, 1.0f / 60.0f);
    EXPECT_EQ(level()->currentView.Get(), nullptr);
}

// ---- lock and cut-scenes ------------------------------------------------------------------

TEST_F(LevelFlowTest, EachLockReplacesTheTimerOfThePreviousOne) {
    level()->Lock(true, 3.0f);
    EXPECT_TRUE(hud()->locked);
    // The first lock would end at 3 seconds. The second, set at 1 second for 10 more, ends at 11.
    // The checks fall at 10.8, still locked, and at 11.2, free, so the old timer must not release
    // the new lock.
    h->Wait(1.0f);
    level()->Lock(true, 10.0f);
    h->Wait(9.8f);
    EXPECT_TRUE(level()->locked);
    h->Wait(0.4f);
    EXPECT_FALSE(level()->locked);
    EXPECT_FALSE(hud()->locked);

    // While locked, room taps do nothing.
    level()->Lock(true, 8.0f);
    Tap("/Content/Room/DrawerSpot");
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    level()->Lock(false);
    EXPECT_FALSE(level()->locked);
}

TEST_F(LevelFlowTest, ACutSceneOpenedDirectlyLocksOnlyTheDisplay) {
    // Without a delay the level's own lock and cut-scene flag stay unset, unlike the delayed
    // request, which sets both at once. Only the display is locked.
    level()->OpenView(2, false);
    EXPECT_FALSE(level()->isInCutScene);
    EXPECT_FALSE(level()->locked);
    EXPECT_TRUE(hud()->locked);
    // Nothing else opens over it.
    level()->OpenView(0, false);
    EXPECT_EQ(level()->currentView.Get(), View(2));
    // The fixture's cut-scene is over within this time. With neither a target nor a parent it ends
    // in the room.
    h->Wait(2.1f);
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    EXPECT_FALSE(hud()->locked);
}

TEST_F(LevelFlowTest, ACutSceneWithATargetOpensTheTargetAtItsEnd) {
    // The target alone decides here: the cut-scene is opened from the room and view 1 was never
    // open before.
    View(2)->targetView = engine::Ref<game::View>(View(1));
    level()->OpenView(2, false);
    h->Wait(2.1f);
    EXPECT_EQ(level()->currentView.Get(), View(1));
}

TEST_F(LevelFlowTest, ACutSceneWithAParentButNoTargetEndsBackInItsParent) {
    View(2)->parent = engine::Ref<game::View>(View(0));
    Open(0);
    level()->OpenView(2, false);
    ASSERT_EQ(level()->currentView.Get(), View(2));
    h->Wait(2.1f);
    EXPECT_EQ(level()->currentView.Get(), View(0));
    EXPECT_FALSE(hud()->locked);
    // The parent is opened again with its own event, not just made current, so listeners hear of
    // the return.
    EXPECT_EQ(bus->LevelInts(LevelEvent::OpenView).back(), 0);
}

// A cut-scene has no way back and takes no hints, so the back and help buttons are put away
// while it runs (not left showing and inert), and the help button comes back at its end.
TEST_F(LevelFlowTest, ACutSceneEnteredFromAViewPutsTheBackAndHelpButtonsAway) {
    View(2)->parent = engine::Ref<game::View>(View(0));
    Open(0);
    ASSERT_TRUE(hud()->backBtn->activeSelf()) << "the view shows its back button";
    ASSERT_TRUE(hud()->helpButtonEnabled);
    level()->OpenView(2, false);
    EXPECT_FALSE(hud()->backBtn->activeSelf());
    EXPECT_FALSE(hud()->helpButtonEnabled);
    // Asks for the button directly, as a late request might, to show that the cut-scene itself
    // holds it back.
    level()->ShowBackButton();
    EXPECT_FALSE(hud()->backBtn->activeSelf()) << "nothing brings the back button over a cut-scene";
    h->Wait(2.1f);
    EXPECT_EQ(level()->currentView.Get(), View(0));
    EXPECT_TRUE(hud()->helpButtonEnabled);
    // The help button is back as soon as the cut-scene ends; the back button is looked for only
    // after the camera has had a second to return.
    h->Wait(1.0f);
    EXPECT_TRUE(hud()->backBtn->activeSelf()) << "back in the view, its back button returns";
}

TEST_F(LevelFlowTest, EndingACutSceneWithNoViewOpenDoesNothing) {
    level()->EndCutScene();
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    // No view is open, so there is nothing to close and no event may be fired.
    EXPECT_EQ(bus->entries.size(), 0u);
}

TEST_F(LevelFlowTest, AShakeVibratesOnlyWithHapticsOn) {
    const int before = h->engine().platform.device.vibrationCount();
    game::Haptics::enabled = false;
    level()->Shake(1.0f, 2.0f, true);
    // The camera shakes even with haptics off; the setting governs the vibration alone.
    EXPECT_GT(rig()->RigAnimation().shake.trauma, 0.0f);
    EXPECT_EQ(h->engine().platform.device.vibrationCount(), before);
    game::Haptics::enabled = true;
    level()->Shake(1.0f, 2.0f, true);
    EXPECT_EQ(h->engine().platform.device.vibrationCount(), before + 1);
}

// ---- main door and exit -------------------------------------------------------------------

TEST_F(LevelFlowTest, OpeningTheDoorFullyKeepsOnlyTheTwoHighestTargets) {
    // Twelve room targets: the fixture's four and eight more.
    engine::Scene& scene = *h->world().scenes.activeScene();
    // The ids go on from the fixture's 0 to 3, up to 11. Each new target is appended in id order,
    // so its index in the list equals its id, which the check below relies on.
    for (int id = 4; id < 12; ++id) {
        engine::GameObject* spot = scene.CreateObject("Extra" + std::to_string(id));
        spot->transform().SetPosition({50.0f + static_cast<float>(id), 0.0f, 0.0f});
        spot->AddComponent<engine::BoxCollider>();
        auto* interactable = spot->AddComponent<game::Interactable>();
        interactable->id = id;
        interactable->reactionType = game::Interactable::ReactionType::Action;
        interactable->Init();
        level()->interactables.emplace_back(interactable);
    }
    level()->OpenDoorFully();
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        // Of the ids 0 to 11 only 10 and 11 stay enabled.
        EXPECT_EQ(level()->interactables[static_cast<size_t>(id)]->isEnabled, id >= 10);
    }
    // The exit is enabled with a delay: not yet after 0.45 seconds, but done by 0.55.
    h->Wait(0.45f);
    EXPECT_EQ(level()->exitEnables, 0);
    h->Wait(0.1f);
    EXPECT_EQ(level()->exitEnables, 1);
}

TEST_F(LevelFlowTest, ATourOfOnePoseFlashesAtOnceAndEndsAfterPointFourSeconds) {
    // The braces copy the first pose before the assignment replaces the list it is read from.
    exit()->preFinalViews = {exit()->preFinalViews[0]};
    // The delay is much longer than the 0.4 seconds expected below, so a level that waited for it
    // before completing would exceed the 1 second limit.
    exit()->finalViewDelays = {1.5f};
    level()->LevelComplete();
    // Taken after the call, with no frame in between, so it is the game time at which the tour
    // began.
    const double started = h->world().time.time;
    ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourA/Pose"));
    EXPECT_EQ(SoundCount("exitSound"), 1u);
    ASSERT_TRUE(h->RunUntil(
        [&] {
            return bus->Count("system", static_cast<int>(EventManager::SystemEventType::LevelCompleted)) == 1;
        },
        1.0f));
    EXPECT_NEAR(h->world().time.time - started, 0.4, 0.05);
    // About 1.6 seconds have passed by then. The 1.5 second delay of the only pose is over, and
    // the camera is heading for the final pose.
    h->Wait(1.2f);
    ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourC/Pose"));
}

TEST_F(LevelFlowTest, AnExitWithoutPreFinalPosesStillEndsTheLevel) {
    exit()->preFinalViews.clear();
    exit()->finalViewDelays.clear();
    level()->LevelComplete();
    const double started = h->world().time.time;
    // With no poses to pass through, the camera heads for the final pose at once.
    ExpectNear(Target().EyePosition(), WorldOf("/Content/Exit/TourC/Pose"));
    EXPECT_EQ(SoundCount("exitSound"), 1u);
    ASSERT_TRUE(h->RunUntil(
        [&] {
            return bus->Count("system", static_cast<int>(EventManager::SystemEventType::LevelCompleted)) == 1;
        },
        1.0f));
    EXPECT_NEAR(h->world().time.time - started, 0.4, 0.05);
    // Waits well past the end, to show that completion is reported once and not repeated.
    h->Wait(2.0f);
    EXPECT_EQ(bus->Count("system", static_cast<int>(EventManager::SystemEventType::LevelCompleted)), 1);
}

// ---- poses and camera turns ---------------------------------------------------------------

TEST_F(LevelFlowTest, AMissingPoseIsReportedAndThePoseKept) {
    // Emptied first, so the message found below can only come from this test.
    engine::Log::Clear();
    engine::Camera* before = View(0)->camera.Get();
    level()->SetViewCamera(0, 5);
    EXPECT_TRUE(engine::Log::Contains("Camera 5 in view DrawerView does not exist."));
    EXPECT_EQ(View(0)->camera.Get(), before);
    level()->SetViewCamera(7, 0);  // no such view: nothing

    // Set while the view is closed; the chosen pose takes effect when the view is opened next.
    level()->SetViewCamera(0, 1);
    Open(0);
    ExpectNear(Target().EyePosition(), WorldOf(std::string(kDrawer) + "/Pose1"));
}

TEST_F(LevelFlowTest, FocusingOnAPoseAboveTheCentreDoesNotTurn) {
    const float yaw = Target().lookOffset.yaw_rad;
    // With x and z both zero the pose lies straight up and gives no horizontal direction to turn
    // to. A yaw worked out from it could become NaN and spread to the camera's position, hence the
    // checks for finite values.
    Find(std::string(kCutScene) + "/Pose0")->transform().SetPosition({0.0f, 8.0f, 0.0f});
    level()->FocusOnView(View(2));
    h->Frames(2);
    EXPECT_TRUE(std::isfinite(Target().lookOffset.yaw_rad));
    EXPECT_FLOAT_EQ(Target().lookOffset.yaw_rad, yaw);
    EXPECT_TRUE(std::isfinite(engine::Camera::main()->transform().position().x));

    // An ordinary pose turns the camera toward the view.
    level()->FocusOnView(View(0));
    // The counterpart: it shows that the unchanged yaw above came from the pose and not from a
    // call that never turns.
    EXPECT_NE(Target().lookOffset.yaw_rad, yaw);
}

// ---- hints --------------------------------------------------------------------------------

TEST_F(LevelFlowTest, AHintForAViewIdOutsideTheLevelIsShownWithoutTurning) {
    auto* latch = Get<game::Touchable>(std::string(kDrawer) + "/Latch");
    // The level has the ids 0 to 2, so one value lies below the range and one above.
    for (int viewId : {-1, 99}) {
        SCOPED_TRACE(viewId);
        const float yaw = Target().lookOffset.yaw_rad;
        game::Hint hint;
        hint.SetData(latch, 0);
        // Only the view id is spoiled; the component stays valid, so the display can still point
        // at the latch.
        hint.viewId = viewId;
        level()->ActivateHint(hint);
        EXPECT_TRUE(level()->hint.has_value());
        EXPECT_FLOAT_EQ(Target().lookOffset.yaw_rad, yaw);
        EXPECT_EQ(hud()->hintTarget.Get(), &latch->gameObject());
        // Needed on each pass, because a new hint is refused while another is active.
        level()->DeactivateHint();
        EXPECT_FALSE(level()->hint.has_value());
    }
}

TEST_F(LevelFlowTest, ASecondHintIsRefusedAndTheFirstStays) {
    game::Hint first;
    first.SetData(Get<game::Touchable>(std::string(kDrawer) + "/Latch"), 0);
    level()->ActivateHint(first);
    game::Hint second;
    // Given only a number, the hint is about opening that view; given a component and a number, it
    // is about that component in the view.
    second.SetData(1);
    engine::Log::Clear();
    level()->ActivateHint(second);
    // The message names the hint that is already active, not the one refused.
    EXPECT_TRUE(engine::Log::Contains("There already is an active hint: Touch, name: Latch"));
    EXPECT_EQ(level()->hint->hintType, game::Hint::HintType::Touch);
    // Withdrawing it for another component is ignored.
    level()->DeactivateHint(Get<game::Touchable>(std::string(kDrawer) + "/KeyPickup"));
    EXPECT_TRUE(level()->hint.has_value());
}

TEST_F(LevelFlowTest, AViewHintEndsWhenThatViewOpens) {
    game::Hint hint;
    hint.SetData(1);
    // Set as if the view had been visited earlier. Activating the hint must clear it, so an old
    // visit does not count as following the hint.
    View(1)->wasOpened = true;
    level()->ActivateHint(hint);
    EXPECT_FALSE(View(1)->wasOpened);
    EXPECT_EQ(hud()->hintTarget.Get(), Find("/Content/Room/LockboxSpot"));
    EXPECT_TRUE(AnalyticsSent("ActivatedHint_OpenView_"));
    // Opening some other view leaves the hint standing; only view 1 fulfils it.
    Open(0);
    EXPECT_TRUE(level()->hint.has_value());
    level()->GoBack();
    h->Wait(1.0f);
    Open(1);
    EXPECT_FALSE(level()->hint.has_value());
    EXPECT_FALSE(hud()->hintArrow->activeSelf());
}

TEST_F(LevelFlowTest, AHintOnAComponentKeepsThePlayerInItsViewAndLeavesAnUnrelatedOne) {
    auto* latch = Get<game::Touchable>(std::string(kDrawer) + "/Latch");
    game::Hint hint;
    hint.SetData(latch, 0);

    // First half: the player is already in the view that holds the latch, so the level leaves the
    // view open and points at the latch itself.
    Open(0);
    level()->ActivateHint(hint);
    EXPECT_EQ(level()->currentView.Get(), View(0));
    EXPECT_EQ(hud()->hintTarget.Get(), &latch->gameObject());
    level()->DeactivateHint();

    // Second half: the latch is not in view 1, so the level closes that view and the arrow shows
    // in the room.
    Open(1);
    bus->Clear();
    level()->ActivateHint(hint);
    EXPECT_EQ(level()->currentView.Get(), nullptr);
    EXPECT_EQ(bus->LevelInts(LevelEvent::CloseView), std::vector<int>{1});
    EXPECT_TRUE(hud()->hintArrow->activeSelf());
    // Lets the camera come back to the room before the spot is tapped.
    h->Wait(1.0f);

    // The hinted component's own event clears it.
    EnterView("/Content/Room/DrawerSpot");
    Tap(std::string(kDrawer) + "/Latch");
    EXPECT_FALSE(level()->hint.has_value());
}

TEST_F(LevelFlowTest, AnInventoryReactionHintOnlyPulsesTheItem) {
    // The item has to be in the bar first, since the hint works by marking it active there.
    inventory()->CollectItem("Cup16", glm::vec3(0.0f));
    game::Hint hint;
    hint.hintType = game::Hint::HintType::InventoryReaction;
    hint.viewId = 0;
    hint.item = "Cup16";
    level()->ActivateHint(hint);
    // The hint has no place in the room to point at, so the arrow stays away and the item's flag
    // is the only sign.
    EXPECT_FALSE(hud()->hintArrow->activeSelf());
    EXPECT_TRUE(inventory()->GetItemOfType("Cup16")->active);
    level()->DeactivateHint();
    EXPECT_FALSE(inventory()->GetItemOfType("Cup16")->active);
    EXPECT_TRUE(hud()->helpButtonEnabled);
}

TEST_F(LevelFlowTest, HintsAreOfferedOnlyWhenUnlockedAndNoCutSceneIsOpen) {
    EXPECT_TRUE(level()->CanShowHint());
    level()->Lock(true, 8.0f);
    EXPECT_FALSE(level()->CanShowHint());
    level()->Lock(false);
    // Opened directly, the cut-scene does not lock the level, so the refusal here comes from the
    // cut-scene and not from the lock tested above.
    level()->OpenView(2, false);
    EXPECT_FALSE(level()->CanShowHint());
}

// ---- skips --------------------------------------------------------------------------------

TEST_F(LevelFlowTest, ASkipAnswersTrueOnlyWhenAPuzzleAcceptedIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool answer;
    };
    // The cases run in this order and build on each other. The third opens the lockbox, the fourth
    // only allows the skip in that same view, and the fifth finds the puzzle solved by the fourth.
    const std::vector<Case> cases = {
        {"no view open", [] {}, false},
        {"a view that is not a puzzle", [this] { Open(0); }, false},
        {"a puzzle that refuses skips",
         [this] {
             Open(1);
             lockbox()->canSkip = false;
         },
         false},
        {"a skippable puzzle", [this] { lockbox()->canSkip = true; }, true},
        {"a puzzle already solved", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(level()->SkipPuzzle(), c.answer);
    }
    const std::vector<std::string> sent = AnalyticsNames();
    // Five requests, one accepted: only the accepted one may be reported.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "PuzzleSkipped_LockboxPuzzle"), 1);
}

// ---- the back button of the heads-up display ----------------------------------------------

TEST_F(LevelFlowTest, TheDisplaysBackLeavesAnOpenViewFirst) {
    // The level installs this callback for the display. It answers false when no view is open,
    // which tells the caller that nothing was left.
    ASSERT_TRUE(game::UIManager::leaveLevelView);
    EXPECT_FALSE(game::UIManager::leaveLevelView());
    Open(0);
    EXPECT_TRUE(game::UIManager::leaveLevelView());
    EXPECT_EQ(level()->currentView.Get(), nullptr);
}

// ---- without the start-up object -----------------------------------------------------------

TEST(LevelWithoutStartup, StaysInert) {
    // This test does not use the fixture class, so it resets the static state itself, before and
    // after.
    ResetGameState();
    harness::HarnessOptions options;
    options.assetRoot = (std::filesystem::path(HALVIK_TEST_DIR) / "fixtures" / "level").string();
    harness::Harness h(options);
    game::RegisterGameComponents();
    game::RegisterMenuComponents();
    game::RegisterLevelComponents();
    RegisterLevelTestComponents();
    // Created before the scene loads, so events fired during loading would be caught too.
    BusLog bus;
    // Loads the level scene directly, without going through the start-up scene. The level then
    // never announces itself as the live instance and fires nothing in the frames that follow.
    ASSERT_TRUE(h.LoadScene("Level16"));
    h.Frames(10);
    EXPECT_EQ(game::Level::instance, nullptr);
    EXPECT_EQ(bus.entries.size(), 0u);
    ResetGameState();
}

}  // namespace
}  // namespace leveltest
