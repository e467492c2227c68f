// The door lock and its melting tub in the live level: the wheel's threshold, the targets that
// come alive only while their item is dragged, the core and the acid in either order, and the
// melt that ends in the level's main door.
#include <gtest/gtest.h>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/MeshDistortion.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level04/DoorLockView.h"
#include "tests/levels/level04/Level4TestSupport.h"

namespace level4test {
namespace {

using Event = game::ComponentEventType;

// The helpers report events straight to the view, so a test needs no pointer input except for the
// tub, which LowerTub really drags. They have an order: the wheel is freed, then turned, then the
// tub comes down, and CoreIn and LiquidIn are used after that. The events are sent with empty
// data, so the state they report is set on the component first.
class DoorLock : public Level4Test {
protected:
    game::DoorLockView* lock() const { return View<game::DoorLockView>(path::DoorLock); }
    // Stop 1 is the tub down and stop 0 the tub raised.
    game::DragRotator* tub() const { return lock()->slot.Get(); }
    // The latch handle in and turned, and the wheel freed.
    void ReleaseTheWheel() {
        lock()->ReceiveComponentEvent(Get<game::Touchable>(path::DoorLock + "/HandleTarget"), Event::Action,
                                      {});
        Wait(0.7f);
        game::Rotator* handle = lock()->handle.Get();
        handle->snapPosition = 1;
        lock()->ReceiveComponentEvent(handle, Event::Snap, {});
        Wait(1.5f);
    }
    // The wheel turned `short_` degrees short of its stop.
    void TurnWheel(float short_) {
        game::Rotator* wheel = lock()->wheel.Get();
        // A smaller short_ is a further turn: 100 puts the wheel at maxAngle - 100, well inside
        // the 220 degrees that open the hatch.
        wheel->targetAngle = wheel->maxAngle - short_;
        lock()->ReceiveComponentEvent(wheel, Event::Update, {});
    }
    // The tub pulled down as a player does, in the view.
    void LowerTub() {
        // A test may have opened the view already, as the one about the dragged items does, so it
        // is entered only when view 2 is not open.
        if (OpenViewId() != 2) EnterView(path::Spots + "DoorLockSpot");
        ReleaseTheWheel();
        TurnWheel(100.0f);
        Wait(1.5f);
        // The tub is dragged in the view, so the camera has to settle before the drag begins.
        WaitForCamera();
        DragRotator(path::DoorLock + "/Slot", -60.0f);
        Wait(0.5f);
        // A fatal assertion in a helper leaves only the helper; the test that called it runs on.
        ASSERT_EQ(tub()->snapPosition, 1);
    }
    // No item is held or dragged here: CoreIn and LiquidIn skip the drag that brings the targets
    // alive and test only what follows a drop.
    void CoreIn() { lock()->ReceiveComponentEvent(lock()->coreTarget.Get(), Event::Action, {}); }
    void LiquidIn() { lock()->ReceiveComponentEvent(lock()->liquidTarget.Get(), Event::Action, {}); }
};

TEST_F(DoorLock, TheWheelOpensTheHatchOnlyWithin220DegreesOfItsStop) {
    struct Case {
        float short_;
        bool opens;
    };
    ReleaseTheWheel();
    EXPECT_TRUE(lock()->wheel.Get()->isEnabled);
    // In turn, as a player turns it further and further.
    for (const Case c : {Case{300.0f, false}, Case{221.0f, false}, Case{219.0f, true}}) {
        // The same wheel takes all three turns and the sound counts add up, so the opening turn
        // has to come last. With 221 degrees left nothing happens; with 219 left both sounds have
        // played once and the tub is enabled.
        TurnWheel(c.short_);
        Wait(1.5f);
        EXPECT_EQ(SoundCount("LVL4_pulllatchfail"), c.opens ? 1u : 0u) << c.short_;
        EXPECT_EQ(SoundCount("LVL4_openhatch"), c.opens ? 1u : 0u) << c.short_;
        EXPECT_EQ(AnalyticsSent(game::AnalyticsManager::MAIN_DOOR_HANDLE_ROTATED), c.opens) << c.short_;
        EXPECT_EQ(tub()->isEnabled, c.opens) << c.short_;
    }
    // The last turn left the wheel 219 degrees short, so the view itself must have sent it on to
    // its stop.
    EXPECT_FLOAT_EQ(lock()->wheel.Get()->targetAngle, lock()->wheel.Get()->maxAngle);
}

TEST_F(DoorLock, ThePartsTargetsComeAliveOnlyWhileTheirItemIsDraggedWithTheTubDown) {
    // With the tub still up, holding the core enables nothing.
    inventory()->CollectItem("Pinch204", {0.0f, 0.0f, 0.0f}, true, false);
    inventory()->CollectItem("Handle204", {0.0f, 0.0f, 0.0f}, true, false);
    Wait(1.0f);
    EnterView(path::Spots + "DoorLockSpot");
    // The refused drop shows that the target stayed off even during the drag.
    EXPECT_TRUE(Drop("Pinch204", path::DoorLock + "/Slot/coreTarget") == false);
    EXPECT_FALSE(lock()->corePlaced);

    LowerTub();
    EXPECT_EQ(SoundCount("LVL4_pullbucketdown"), 1u);
    // A hint and a live target are separate: with the tub down both targets are hinted, yet the
    // core's is still disabled.
    EXPECT_TRUE(lock()->coreTarget.Get()->hintEnabled);
    EXPECT_TRUE(lock()->liquidTarget.Get()->hintEnabled);
    EXPECT_FALSE(lock()->coreTarget.Get()->isEnabled) << "off but for the drag";
    EXPECT_TRUE(Drop("Pinch204", path::DoorLock + "/Slot/coreTarget"));
    // The pointer is tested first, so a missing target fails the check instead of being
    // dereferenced.
    EXPECT_TRUE(lock()->liquidTarget.Get() && !lock()->liquidTarget.Get()->isEnabled)
        << "the drop turns both off";
    Wait(1.6f);
    EXPECT_TRUE(lock()->corePlaced);
}

TEST_F(DoorLock, CoreFirstThePliersSoundIsCutAndTheCoreMeltsWhenTheAcidIsIn) {
    LowerTub();
    CoreIn();
    // 0.75 s and then 0.85 s in all, one check on each side of the cut.
    Wait(0.75f);
    EXPECT_TRUE(game::SoundEngine::SoundIsPlaying("LVL4_insertpliers"));
    Wait(0.1f);
    EXPECT_FALSE(game::SoundEngine::SoundIsPlaying("LVL4_insertpliers")) << "cut at 0.8 s";
    Wait(1.0f);
    EXPECT_TRUE(lock()->corePlaced);
    EXPECT_FALSE(lock()->coreMelted) << "nothing melts without the acid";
    EXPECT_FALSE(tub()->isEnabled);
    LiquidIn();
    // The pour ends between 2.0 s and 2.8 s after the acid's report, which the two checks bracket.
    Wait(2.0f);
    EXPECT_FALSE(lock()->coreMelted) << "the pour is still running";
    Wait(0.8f);
    EXPECT_TRUE(lock()->liquidPoured);
    EXPECT_TRUE(lock()->coreMelted);
    EXPECT_TRUE(tub()->isEnabled);
    // This sound belongs to the other order, where the acid is already in the tub.
    EXPECT_EQ(SoundCount("LVL4_insertreactorcore"), 0u);
}

TEST_F(DoorLock, AcidFirstTheCoreDropsInWithItsOwnSoundUncutAndMeltsAtOnce) {
    LowerTub();
    LiquidIn();
    Wait(2.8f);
    EXPECT_TRUE(lock()->liquidPoured);
    EXPECT_FALSE(lock()->coreMelted);
    CoreIn();
    // 0.9 s is past the moment at which the pliers' sound would be cut, so a cut applied to the
    // wrong sound shows here.
    Wait(0.9f);
    EXPECT_EQ(SoundCount("LVL4_insertreactorcore"), 1u);
    EXPECT_EQ(SoundCount("LVL4_insertpliers"), 0u);
    EXPECT_TRUE(game::SoundEngine::SoundIsPlaying("LVL4_insertreactorcore"))
        << "only the pliers' sound is cut";
    Wait(0.6f);
    EXPECT_TRUE(lock()->coreMelted);
}

TEST_F(DoorLock, RaisingTheTubBeforeBothAreInDoesNothing) {
    LowerTub();
    CoreIn();
    Wait(1.6f);
    // Setting the stop and reporting the snap stands for the player's lift; the core alone is not
    // enough for the view to accept it.
    tub()->snapPosition = 0;
    lock()->ReceiveComponentEvent(tub(), Event::Snap, {});
    EXPECT_FALSE(lock()->tubRaised);
    EXPECT_EQ(SoundCount("LVL4_closebucketcloselid"), 0u);
}

TEST_F(DoorLock, TheRaisedTubMeltsTheLockAndTheLevelOpensTheMainDoorLater) {
    LowerTub();
    CoreIn();
    Wait(1.6f);
    LiquidIn();
    Wait(3.0f);
    ASSERT_TRUE(lock()->coreMelted);
    EXPECT_FALSE(Find("/Content/Exit4")->activeSelf()) << "the exit stays hidden until the lock is off";
    tub()->snapPosition = 0;
    lock()->ReceiveComponentEvent(tub(), Event::Snap, {});
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::MELTING_TUB_LIFTED));
    // No time passes between the report and these checks, so the views and the exit must switch
    // within the event itself.
    EXPECT_FALSE(ViewEnabled(2));
    EXPECT_TRUE(ViewEnabled(11));
    EXPECT_TRUE(Find("/Content/Exit4")->activeSelf());
    Wait(1.6f);
    EXPECT_TRUE(lock()->meltEffect.Get()->active);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::DOOR_LOCK_MELTED));
    Wait(5.0f);
    EXPECT_FALSE(lock()->meltEffect.Get()->active);
    EXPECT_TRUE(lock()->lockRigidbody.Get() != nullptr);
    EXPECT_EQ(SoundCount("LVL4_lidfall"), 1u);
    // A tap on the main door before 10.5 s after the lock's report does nothing.
    auto* doorTap = Get<game::Touchable>(path::MainDoor + "/DoorTap");
    EXPECT_FALSE(doorTap->isEnabled);
    // Counted from the raised tub this reaches 1.6 + 5.0 + 3.0 = 9.6 s, between the door's pop and
    // its tap; the next second brings 10.6 s.
    Wait(3.0f);
    EXPECT_EQ(SoundCount("LVL4_doorunlock"), 1u);
    EXPECT_FALSE(doorTap->isEnabled) << "the door pops at 9.5 s, its tap comes at 10.5 s";
    Wait(1.0f);
    EXPECT_TRUE(doorTap->isEnabled);
    // A live tap on the door does not yet open the way out: the exit's own spot stays off.
    EXPECT_FALSE(Get<game::Interactable>("/Content/Exit4/ExitSpot")->isEnabled);
}

}  // namespace
}  // namespace level4test
