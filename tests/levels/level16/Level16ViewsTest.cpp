// Each view of the room on its own, in the live level: the painting's hooks and cloth, the
// machine's blocker and lever, the wings' six beats, the cage, the desk's four strands, the
// blue window's winding, the lock and the main door, and the nook.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/physics/ClothSolver.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/MainDoorView.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/DeskView.h"
#include "levels/level16/DollBodyPart.h"
#include "levels/level16/DollCageView.h"
#include "levels/level16/DoorKnowbView.h"
#include "levels/level16/HiddenGemView.h"
#include "levels/level16/Level16.h"
#include "levels/level16/LeverMechanismView.h"
#include "levels/level16/PaintingView.h"
#include "levels/level16/WingsController.h"
#include "levels/level16/WingsCutSceneView.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using Event = game::ComponentEventType;

// Degrees a and b name the same angle, within the tolerance.
::testing::AssertionResult SameAngle(float a, float b, float tolerance = 0.1f) {
    // The remainder lies between -180 and 180, so angles on either side of a full turn compare as
    // neighbours: 359 and 1 give 358, which becomes -2, a difference of 2 degrees and not 358.
    const float d = std::fabs(std::remainder(a - b, 360.0f));
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d << " degrees";
}

// Every test begins in a room already in play with the tutorial off. Some tests then go through
// real taps and drags, others set a component's state and send its event by hand, which reaches a
// step without playing the ones before it.
class Level16Views : public Level16Test {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so that one must be called here, ahead of the
        // helper that starts the level.
        Level16Test::SetUp();
        PlayLevelWithoutTutorial();
    }
    game::PaintingView* painting() const { return Get<game::PaintingView>(path::Painting); }
    game::Slider* paintingSlider() const { return Get<game::Slider>(path::PaintingSlider); }
    // One flag per band, in band order. A missing pin reads the same as a detached one, so a
    // result of five true values also proves that all five hooks exist.
    std::vector<bool> HookPins() const {
        std::vector<bool> pins;
        for (int band = 0; band < 5; ++band) {
            const engine::ClothAttachment* pin = painting()->GetHextHook(band);
            pins.push_back(pin && pin->Attached());
        }
        return pins;
    }
    // The painting's drag at a share of its travel this frame, as the slider reports it.
    void PaintingAt(float share) {
        // The progress is written straight into the slider, past its easing and the pointer, so
        // two calls in a row act like two frames however far apart their shares lie.
        paintingSlider()->currentProgress = share;
        painting()->ReceiveComponentEvent(paintingSlider(), Event::Update, {});
    }
};

// ---- the painting ------------------------------------------------------------------------

TEST_F(Level16Views, TheClothSettlesForTwoSecondsThenFreezes) {
    // The level has played for a while already: the solver froze 2 s after the start.
    EXPECT_FALSE(Get<engine::ClothSolver>(path::Painting + "/PaintingCloth")->enabled());
    EnterView("PaintingSpot");
    // Grabbing the painting sets the cloth moving again.
    paintingSlider()->DispatchEvent(Event::Start);
    EXPECT_TRUE(Get<engine::ClothSolver>(path::Painting + "/PaintingCloth")->enabled());
}

// The shares are chosen around the bands: 0.1 is still inside the first, 0.2 has just left it and
// costs hook 0, and 0.95 lies beyond the last hook's band.
TEST_F(Level16Views, EachBandOfTheDragLetsGoOfOneHookAndAJumpLetsGoOfEveryBandPassed) {
    EXPECT_EQ(HookPins(), std::vector<bool>(5, true));
    PaintingAt(0.1f);
    EXPECT_EQ(HookPins(), std::vector<bool>(5, true));
    PaintingAt(0.2f);
    // The outer parentheses are needed: without them the macro would take the commas of the braced
    // list as separators between its own arguments.
    EXPECT_EQ(HookPins(), (std::vector<bool>{false, true, true, true, true}));
    // A long frame from band 1 to band 5 passes bands 1 to 4: all their hooks go.
    PaintingAt(0.95f);
    EXPECT_EQ(HookPins(), std::vector<bool>(5, false));
    EXPECT_TRUE(painting()->gravityAdjusted);
    // The jump let go of four hooks in a single update, yet the removal is reported once and not
    // per hook.
    EXPECT_EQ(AnalyticsCount("Level1_PaintingRemoved"), 1);
    // A pin already off stays off when the drag goes back across it.
    PaintingAt(0.5f);
    EXPECT_EQ(HookPins(), std::vector<bool>(5, false));
}

TEST_F(Level16Views, FewerHooksThanBandsIsNoFault) {
    // Two hooks are left while the drag still has five bands, so bands 2 to 4 have nothing to let
    // go of.
    painting()->paintingHooks.resize(2);
    PaintingAt(0.95f);
    // The index counts bands and not hooks, so it still reaches 5. Asking for a hook past the end
    // of the list must then give null.
    EXPECT_EQ(painting()->currentHook, 5);
    EXPECT_FALSE(painting()->GetHextHook(0)->Attached());
    EXPECT_FALSE(painting()->GetHextHook(1)->Attached());
    EXPECT_EQ(painting()->GetHextHook(4), nullptr);
    // Going back across the bands that have no hook must not report a problem either.
    PaintingAt(0.1f);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// 0.09 and 0.27 lie 0.18 apart and give the same offset of 0.05, so each hook's slide is measured
// from the start of its own band and not from the start of the drag.
TEST_F(Level16Views, TheFirstTwoHooksSlideAlongTheirBand) {
    PaintingAt(0.09f);
    EXPECT_NEAR(Find(path::Painting + "/HookMount0/Hook0")->transform().localPosition().y, 0.05f, 1e-4f);
    PaintingAt(0.27f);
    EXPECT_NEAR(Find(path::Painting + "/HookMount1/Hook1")->transform().localPosition().y, 0.05f, 1e-4f);
}

TEST_F(Level16Views, TheGearComesFreeOnceBeyondThirtyFivePercent) {
    EnterView("PaintingSpot");
    auto* gear = Get<game::Touchable>(path::GearPickup);
    DragSlider(path::PaintingSlider, 0.3f);
    // The pause gives the eased progress time to settle, so a gear that came free late at 30%
    // would still be caught by the next check.
    Wait(0.5f);
    EXPECT_FALSE(gear->isEnabled);
    EXPECT_TRUE(paintingSlider()->isEnabled);
    DragSlider(path::PaintingSlider, 0.5f);
    EXPECT_TRUE(gear->isEnabled);
    // Past the threshold the view takes the painting out of the player's hand: the slider is
    // disabled, and the progress must still rise from the dragged 0.5 to more than 0.95.
    EXPECT_FALSE(paintingSlider()->isEnabled);
    Wait(1.0f);
    EXPECT_EQ(SoundCount("LVL16_pullcanvas"), 1u);
    EXPECT_GT(paintingSlider()->currentProgress, 0.95f) << "the painting glides to its end by itself";
}

TEST_F(Level16Views, KeepClothActiveKeepsTheSolverRunning) {
    painting()->keepClothActive = true;
    // The solver has already frozen by the time a test starts, so it is switched on first.
    // Otherwise the last check would fail whatever the flag did.
    Get<engine::ClothSolver>(path::Painting + "/PaintingCloth")->SetEnabled(true);
    // Either of these two calls could stop the solver; with the flag set, both must leave it
    // running.
    painting()->DisableClothSolver();
    painting()->AdjustGravity();
    EXPECT_TRUE(Get<engine::ClothSolver>(path::Painting + "/PaintingCloth")->enabled());
}

// ---- the machine ---------------------------------------------------------------------------

TEST_F(Level16Views, TheBlockerFollowsTheGearUntilThirtyPercentThenTheGearRunsOn) {
    // The gear must be in the inventory before it can be dropped on the axle further down.
    TakePaintingGear();
    EnterView("MachineSpot");
    auto* lever = Get<game::DragRotator>(path::Lever);
    // The lever does not move while the blocker holds it (a pull where it shows meets nothing).
    h->DragAt(*h->ScreenPointOf(path::Lever), {-300.0f, -300.0f}, 0.5f);
    // An exact zero is right here: a disabled lever takes no part of the pull, so there is no
    // rounding to allow for.
    EXPECT_EQ(lever->targetAngle, 0.0f);
    ASSERT_TRUE(Drop("Gear16", path::GearTarget));
    Wait(0.8f);
    auto* gear = Get<game::Rotator>(path::GearRotator);
    auto* view = Get<game::LeverMechanismView>(path::Machine);
    // The helper takes the angle to reach and not a step to add, which is why the later 0.05 of a
    // turn brings the gear back from 72 to 18 degrees.
    TurnRotator(path::GearRotator, 0.2f * 360.0f);
    Wait(0.8f);
    const float x = Find(path::Blocker)->transform().localPosition().x;
    // The blocker travels 2.3 units for a full turn, so at 72 degrees it stands 0.46 from its
    // start. The gear's own eased angle is used because the drag need not end on exactly 72.
    EXPECT_NEAR(x, view->blockerPosCache.x - gear->currentAngle / 360.0f * 2.3f, 1e-3f);
    TurnRotator(path::GearRotator, 0.05f * 360.0f);
    Wait(0.8f);
    EXPECT_GT(Find(path::Blocker)->transform().localPosition().x, x) << "turned back, the blocker comes back";
    EXPECT_FALSE(view->blockerRemoved);
    TurnRotator(path::GearRotator, 0.35f * 360.0f);
    // The hand stops at 126 degrees, past the 30% mark at 108. The wait leaves time for the gear
    // to run the rest of the turn alone and carry the blocker its whole 2.3 units.
    Wait(3.0f);
    EXPECT_TRUE(view->blockerRemoved);
    EXPECT_NEAR(gear->currentAngle, 360.0f, 0.2f);
    EXPECT_NEAR(Find(path::Blocker)->transform().localPosition().x, view->blockerPosCache.x - 2.3f, 1e-2f);
    EXPECT_TRUE(lever->isEnabled);
}

TEST_F(Level16Views, TheLeverIsReportedOnceAndSwitchesOnTheDrawerHints) {
    TakePaintingGear();
    PlaceAndTurnGear();
    EXPECT_FALSE(Get<game::Slider>(path::Drawer)->hintEnabled);
    PullLeverAndWatchWings();
    auto* lever = Get<game::DragRotator>(path::Lever);
    // The lever's travel runs toward its minimum, so a finished pull rests at minAngle.
    EXPECT_NEAR(lever->currentAngle, lever->minAngle, 0.2f);
    // Further events of the lever change nothing.
    for (int i = 0; i < 3; ++i) lever->DispatchEvent(Event::Update);
    // The counts are read after the extra updates, so a lever that reported itself on every event
    // past its threshold would show up here.
    EXPECT_EQ(SoundCount("LVL16_leverswitchstartwings"), 1u);
    EXPECT_EQ(AnalyticsCount("Level1_WingsActivated"), 1);
    EXPECT_TRUE(Get<game::Slider>(path::Drawer)->hintEnabled);
    EXPECT_TRUE(Get<game::Touchable>(path::CageKeyPickup)->hintEnabled);
}

TEST_F(Level16Views, ACageKeyTakenEarlierLeavesOnlyTheDrawerHint) {
    auto* view = Get<game::LeverMechanismView>(path::Machine);
    Find(path::CageKeyPickup)->Destroy();
    // A frame passes between the destruction and the update of the hints, so the update meets a
    // pickup that is really gone and must cope without it.
    h->Frames(1);
    view->UpdateLevelHints();
    EXPECT_TRUE(Get<game::Slider>(path::Drawer)->hintEnabled);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// ---- the wings -------------------------------------------------------------------------------

TEST_F(Level16Views, TheWingsBeatSixTimesAndStopAFewBeatsLater) {
    auto* wings = Get<game::WingsCutSceneView>(path::Views + "/WingsCutScene");
    auto* controller = Get<game::WingsController>(path::CageRig);
    auto* animator = Get<engine::Animator>(path::CageRig);
    // The view ignores a pause until its cageLifted flag is set, so the animator has to stay on
    // here. The end of the test shows the same method working once the flag is true.
    wings->PauseWings(true);
    EXPECT_TRUE(animator->enabled()) << "before the cage has lifted the pause does nothing";
    wings->StartCutScene();
    // The two waits bracket the moment the doll appears: still hidden at 1.4 s, shown by 1.6 s.
    Wait(1.4f);
    EXPECT_FALSE(Find(path::WoodenDoll)->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(Find(path::WoodenDoll)->activeSelf());
    ASSERT_TRUE(WaitUntil([controller] { return controller->loopCounter == 6; }, 5.0f));
    // 1.7 s and then 1.9 s after the sixth beat lie on either side of the 1.82 s stop, so stopping
    // too early fails as well as stopping too late.
    Wait(1.7f);
    EXPECT_TRUE(animator->enabled());
    Wait(0.2f);
    EXPECT_FALSE(animator->enabled()) << "1.82 s after the sixth beat the wings stop";
    EXPECT_EQ(SoundCount("LVL16_wings_work_lp"), 6u);
    // Later beats are silent.
    controller->PlayWingsSound();
    EXPECT_EQ(SoundCount("LVL16_wings_work_lp"), 6u);
    // Switching the animator off must leave the lift where the animation brought it, not return it
    // to its starting height.
    EXPECT_GT(Find(path::CageRig + "/Lift")->transform().localPosition().y, 0.7f) << "the cage stays up";
    Wait(2.0f);
    EXPECT_TRUE(wings->cageLifted);
    wings->PauseWings(false);
    EXPECT_TRUE(animator->enabled());
}

// ---- the cage ---------------------------------------------------------------------------------

TEST_F(Level16Views, TheGlassDoorOpensOnlyAfterTheKeyIsTurnedAndOnlyOnce) {
    auto* cage = Get<game::DollCageView>(path::DollCage);
    auto* door = Get<game::DragRotator>(path::GlassDoor);
    EXPECT_FALSE(door->isEnabled);
    // The view is called directly, so no key has to be in the inventory; only the order of place,
    // turn and pull is under test.
    cage->PlaceKey();
    Wait(0.7f);
    EXPECT_TRUE(Get<game::Touchable>(path::CageKeyTap)->isEnabled);
    EXPECT_FALSE(door->isEnabled);
    cage->RotateKey();
    Wait(0.3f);
    EXPECT_TRUE(door->isEnabled);
    // Turning the key leaves the door ajar by a tenth of its travel. The door opens toward
    // minAngle, so the shares below are taken of that limit.
    EXPECT_NEAR(door->targetAngle, door->minAngle * 0.1f, 1e-4f);
    door->targetAngle = door->minAngle * 0.45f;
    door->DispatchEvent(Event::Update);
    EXPECT_TRUE(cage->doorOpen);
    EXPECT_FALSE(door->isEnabled);
    // The door is already open, so this second update must add neither a sound nor a report.
    door->DispatchEvent(Event::Update);
    EXPECT_EQ(SoundCount("LVL16_pullglassdoor"), 1u);
    EXPECT_EQ(AnalyticsCount("Level1_CageDoorOpen"), 1);
    // The doll is not free in the same moment as the door opens; it can be taken a short while
    // later, within 0.2 s.
    EXPECT_FALSE(Get<game::Touchable>(path::DollPickup)->isEnabled);
    Wait(0.2f);
    EXPECT_TRUE(Get<game::Touchable>(path::DollPickup)->isEnabled);
}

TEST_F(Level16Views, TakingTheDollWithTheWindowOpenSwitchesOnOnlyTheBookHints) {
    auto* window = Get<game::BlueWindowView>(path::BlueWindow);
    // The flags stand in for playing the window: hook and lid are already done, so a hint on
    // either would send the player to a finished step.
    window->hookOpen = window->doorOpen = true;
    Get<game::DollCageView>(path::DollCage)->UpdateLevelHints();
    EXPECT_FALSE(Get<game::Rotator>(path::Hook)->hintEnabled);
    EXPECT_FALSE(Get<game::DragRotator>(path::Lid)->hintEnabled);
    EXPECT_TRUE(Get<game::Touchable>(path::BookLatchTap)->hintEnabled);
    EXPECT_TRUE(Get<game::DragRotator>(path::BookCover1)->hintEnabled);
    EXPECT_TRUE(Get<game::DragRotator>(path::BookCover2)->hintEnabled);
}

// ---- the desk ------------------------------------------------------------------------------------

TEST_F(Level16Views, TheDrawerOpensBeyondSixtyPercentOnceAndCanBePushedBackBelow) {
    EnterView("DeskSpot");
    auto* desk = Get<game::DeskView>(path::Desk);
    auto* drawer = Get<game::Slider>(path::Drawer);
    DragSlider(path::Drawer, 0.5f);
    Wait(0.4f);
    EXPECT_FALSE(desk->drawerOpen);
    // The share is a position and not a step, so this pushes the drawer back in. It is still the
    // player's to move because 0.5 did not pass the 60% mark.
    DragSlider(path::Drawer, 0.1f);
    Wait(0.4f);
    EXPECT_LT(drawer->currentProgress, 0.2f);
    DragSlider(path::Drawer, 0.7f);
    Wait(0.4f);
    EXPECT_TRUE(desk->drawerOpen);
    Wait(0.6f);
    // The drag ended at 0.7, so the remaining travel was covered by the drawer itself.
    EXPECT_GT(drawer->currentProgress, 0.95f);
    EXPECT_EQ(SoundCount("LVL16_draweropen"), 1u);
    EXPECT_TRUE(Get<game::Touchable>(path::CageKeyPickup)->isEnabled);
}

TEST_F(Level16Views, TheSecondCoverAndTheWindingKeyWaitForTheCoverBeforeThem) {
    auto* desk = Get<game::DeskView>(path::Desk);
    auto* cover1 = Get<game::DragRotator>(path::BookCover1);
    auto* cover2 = Get<game::DragRotator>(path::BookCover2);
    auto* key = Get<game::Touchable>(path::WindingKeyPickup);
    EXPECT_FALSE(cover1->isEnabled);
    EXPECT_FALSE(cover2->isEnabled);
    EXPECT_FALSE(key->isEnabled);
    desk->UnlatchBook();
    Wait(0.3f);
    EXPECT_TRUE(cover1->isEnabled);
    EXPECT_FALSE(cover2->isEnabled);
    // The target is set a little past half of the cover's travel, which is enough for the view to
    // take over and send it the whole way.
    cover1->targetAngle = cover1->minAngle * 0.55f;
    cover1->DispatchEvent(Event::Update);
    EXPECT_TRUE(desk->coverOpen);
    EXPECT_EQ(cover1->targetAngle, cover1->minAngle);
    EXPECT_TRUE(cover2->isEnabled);
    EXPECT_FALSE(key->isEnabled);
    cover2->minAngle = -150.0f;  // each cover snaps to its own limit
    cover2->targetAngle = cover2->minAngle * 0.55f;
    cover2->DispatchEvent(Event::Update);
    // 0.55 of -150 is -82.5, and the view moves that on to -150. The changed limit tells the two
    // covers apart: had the first cover's limit been used for both, this would fail.
    EXPECT_EQ(cover2->targetAngle, -150.0f);
    EXPECT_TRUE(key->isEnabled);
}

TEST_F(Level16Views, InARTheThrownPartsFlyWithImpulsesScaledToTheRoom) {
    auto* desk = Get<game::DeskView>(path::Desk);
    auto* nook = Get<game::HiddenGemView>(path::Nook);
    // The throws write the scaled direction back into these fields, so the room-sized values are
    // copied before the mode changes.
    const glm::vec3 lid = desk->throwDirection2;
    const glm::vec3 ink = desk->throwDirection;
    const glm::vec3 brick = nook->throwDirection;
    level()->gameMode = game::Game::GameMode::AR;
    desk->ThrowKettleCover();
    desk->ThrowInkwell();
    nook->ThrowObstacle();
    EXPECT_NEAR(glm::length(desk->throwDirection2 - lid * 0.1f), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(desk->throwDirection - ink * 0.1f), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(nook->throwDirection - brick * 0.1f), 0.0f, 1e-5f);
}

TEST_F(Level16Views, TheKettleLidFliesAndIsGoneFiveSecondsLater) {
    EnterView("DeskSpot");
    const glm::vec3 start = Find(path::KettleLid)->transform().position();
    Tap(path::KettleLidTap);
    Wait(0.3f);
    EXPECT_GT(glm::distance(Find(path::KettleLid)->transform().position(), start), 0.02f);
    EXPECT_TRUE(Get<game::Touchable>(path::KettleGem)->isEnabled);
    // Together with the 0.3 s above, 5.3 s have passed since the tap. The lid's tap target must go
    // with the lid.
    Wait(5.0f);
    EXPECT_FALSE(Find(path::KettleLid));
    EXPECT_FALSE(Find(path::KettleLidTap));
}

// ---- the blue window ---------------------------------------------------------------------------

TEST_F(Level16Views, AHalfTurnedHookSpringsBackWhenLetGo) {
    EnterView("BlueWindowSpot");
    auto* hook = Get<game::Rotator>(path::Hook);
    TurnRotator(path::Hook, -0.25f * 90.0f);
    // A quarter of the travel, -22.5 degrees, is not enough to open the hook, so its target
    // returns to the resting limit. The cabinet test below opens it with 0.4, which is -36
    // degrees.
    EXPECT_EQ(hook->targetAngle, hook->maxAngle);
    EXPECT_FALSE(Get<game::BlueWindowView>(path::BlueWindow)->hookOpen);
    EXPECT_FALSE(Get<game::DragRotator>(path::Lid)->isEnabled) << "the lid stays shut while hooked";
}

// A slow hand turns the hook in steps under the rotator's movement threshold, so the release
// counts as a tap and the rotator wobbles; the hook must still come home once the wobble ends.
TEST_F(Level16Views, AHookTurnedSlowlyAndLetGoComesBackToRest) {
    EnterView("BlueWindowSpot");
    auto* hook = Get<game::Rotator>(path::Hook);
    const auto press = PressPoint(path::Hook);
    ASSERT_TRUE(press);
    engine::Input& input = h->engine().input;
    input.PointerMove(*press);
    input.PointerDown(*press);
    h->Frames(1);
    // If the press missed the hook, the circling below would turn nothing, so the test ends here.
    ASSERT_TRUE(hook->dragging);
    // The hand circles the point the rotator turns about on the screen.
    const glm::vec3 pivot = engine::Camera::main()->WorldToScreenPoint(hook->transform().position());
    const glm::vec2 centre(pivot.x, pivot.y);
    const glm::vec2 offset = *press - centre;
    float a = std::atan2(offset.y, offset.x);
    const float radius = glm::length(offset);
    // At 0.6 degrees a frame, -22.5 degrees takes about 38 frames. The limit of 600 only keeps a
    // hook that does not follow from looping forever.
    for (int frame = 0; frame < 600 && hook->targetAngle > -0.25f * 90.0f; ++frame) {
        // The step is converted to radians for the sine and cosine below. Lowering the angle is
        // the direction that takes the hook's target below zero.
        a -= 0.6f * 3.14159265f / 180.0f;
        input.PointerMove(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
        h->Frames(1);
    }
    // The loop also ends when its frames run out, so this makes sure the hook really was turned,
    // at least 18 degrees, before it is let go.
    ASSERT_LE(hook->targetAngle, -0.2f * 90.0f);
    // This is the condition the test is about: had the turn counted as movement, the release would
    // be an ordinary one and the wobble would not be tried.
    ASSERT_FALSE(hook->Moved()) << "the turn should have stayed under the movement threshold";
    // The hand lets go at the last point it moved to, so the release adds no jump that could count
    // as movement.
    input.PointerUp(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    Wait(1.5f);
    EXPECT_EQ(hook->targetAngle, hook->maxAngle);
    // The angles are compared as directions, so a current angle that ended a whole turn away from
    // the limit still counts as rest.
    EXPECT_TRUE(SameAngle(hook->currentAngle, hook->maxAngle));
    EXPECT_FALSE(Get<game::BlueWindowView>(path::BlueWindow)->hookOpen);
}

TEST_F(Level16Views, EachPartOfTheCabinetWaitsForTheOneBefore) {
    auto* window = Get<game::BlueWindowView>(path::BlueWindow);
    auto* dollTarget = Get<game::Touchable>(path::DollTarget);
    auto* keyTarget = Get<game::Touchable>(path::WindingKeyTarget);
    EXPECT_FALSE(dollTarget->isEnabled);
    EXPECT_FALSE(keyTarget->isEnabled);
    EnterView("BlueWindowSpot");
    TurnRotator(path::Hook, -0.4f * 90.0f);
    Wait(0.8f);
    EXPECT_TRUE(Get<game::DragRotator>(path::Lid)->isEnabled);
    EXPECT_FALSE(dollTarget->isEnabled);
    DragRotator(path::Lid, -0.6f * 110.0f);
    EXPECT_TRUE(dollTarget->isEnabled);
    EXPECT_FALSE(keyTarget->isEnabled);
    window->PlaceDoll();
    Wait(0.7f);
    EXPECT_TRUE(keyTarget->isEnabled);
}

TEST_F(Level16Views, WindingBackFoldsTheLimbsAndTheWindingSoundKeepsItsHysteresis) {
    auto* window = Get<game::BlueWindowView>(path::BlueWindow);
    auto* key = Get<game::Rotator>(path::WindingKeyRotator);
    window->PlaceDoll();
    // Setting the flag replaces dragging the key onto the doll, so the winding updates below are
    // accepted.
    window->keyPlaced = true;
    h->Frames(2);
    auto* arm = Get<game::DollBodyPart>(path::Doll + "/ArmL");
    const float folded = arm->startRot.x;
    // Current and target angle are given apart because the view reads two things from them: the
    // limbs follow the winding, and the sound follows the lag between the two. Equal values mean
    // no lag.
    auto windTo = [&](float current, float target) {
        key->currentAngle = current;
        key->targetAngle = target;
        window->ReceiveComponentEvent(key, Event::Update, {});
    };
    windTo(-0.5f * 360.0f, -0.5f * 360.0f);
    // The arm unfolds by 60 degrees over a full turn, so half a turn adds 30. Winding back to 0.2
    // must leave 12, which shows the pose follows the angle in both directions.
    EXPECT_TRUE(SameAngle(arm->transform().localEulerAngles().x, folded + 60.0f * 0.5f));
    windTo(-0.2f * 360.0f, -0.2f * 360.0f);
    EXPECT_TRUE(SameAngle(arm->transform().localEulerAngles().x, folded + 60.0f * 0.2f));
    EXPECT_FALSE(window->dollExpanded);

    // The sound starts at a lag of 10 degrees, keeps going between 2 and 10, stops below 2.
    windTo(-72.0f, -84.0f);
    // The lags here are 12, 4, 1 and 4 degrees. The second and the last are equal and yet give
    // opposite results, because in between the sound keeps whatever state it had.
    EXPECT_TRUE(window->rotSoundIsPlaying);
    windTo(-80.0f, -84.0f);
    EXPECT_TRUE(window->rotSoundIsPlaying);
    windTo(-83.0f, -84.0f);
    EXPECT_FALSE(window->rotSoundIsPlaying);
    windTo(-80.0f, -84.0f);
    EXPECT_FALSE(window->rotSoundIsPlaying) << "a lag between 2 and 10 does not restart it";
    // One start in the whole sequence: the sound that was kept going did not start again at a lag
    // of 4.
    EXPECT_EQ(SoundCount("LVL18_rotateshapewheel"), 1u);
}

// ---- the lock and the main door ------------------------------------------------------------------

TEST_F(Level16Views, TheKnobTurnsHalfASecondAfterItsHandlesAndUnlocksOnce) {
    auto* knobView = Get<game::DoorKnowbView>(path::Views + "/DoorKnob");
    auto* knob = Get<game::Rotator>(path::KnobRotator);
    knobView->ShowDoorKnob();
    // The knob is out at 2.25 s, its handles extend, and it may be turned from 2.75 s.
    Wait(2.7f);
    // 2.7 s and 2.8 s lie on either side of the 2.75 s at which the knob is released to the
    // player.
    EXPECT_FALSE(knob->isEnabled);
    Wait(0.1f);
    EXPECT_TRUE(knob->isEnabled);
    EXPECT_NEAR(Find(path::KnobRotator)->transform().localPosition().x, 0.31f, 1e-3f);
    knob->targetAngle = 0.85f * knob->maxAngle;
    knob->DispatchEvent(Event::Update);
    // The second update finds the door already unlocked and must not report the handle again.
    knob->DispatchEvent(Event::Update);
    EXPECT_TRUE(knobView->doorUnlocked);
    EXPECT_EQ(AnalyticsCount("Level1_MainDoorHandleRotated"), 1);
}

TEST_F(Level16Views, TheUnlockedDoorCannotBeTappedForItsFirstSecondAndAQuarter) {
    auto* door = Get<game::MainDoorView>(path::MainDoor);
    door->PopDoor();
    // 1.2 s and 1.3 s bracket the 1.25 s during which the door does not take a tap.
    Wait(1.2f);
    EXPECT_FALSE(Get<game::Touchable>(path::DoorTap)->isEnabled);
    Wait(0.1f);
    EXPECT_TRUE(Get<game::Touchable>(path::DoorTap)->isEnabled);
}

// ---- the nook ---------------------------------------------------------------------------------------

TEST_F(Level16Views, TheNookGemWaitsForTheBrickAndTakingItClosesTheNook) {
    EnterView("NookSpot");
    auto* gem = Get<game::Touchable>(path::NookGem);
    EXPECT_FALSE(gem->isEnabled) << "the gem cannot be taken before the brick is gone";
    // The brick also hides the gem from the camera, so it is out of reach in two ways: disabled
    // and covered.
    EXPECT_FALSE(InSight(path::NookGem));
    Tap(path::ObstacleTap);
    Wait(0.3f);
    Tap(path::NookGem);
    EXPECT_FALSE(Find(path::NookGem));
    EXPECT_FALSE(Get<game::View>(path::Nook)->isEnabled);
    // Both the view and the spot that leads to it are switched off, so the nook cannot be opened
    // again from the room.
    EXPECT_FALSE(Get<game::Interactable>(path::Spot("NookSpot"))->isEnabled);
    Back();
    // A tap where the spot was meets nothing now.
    TapAt(*h->ScreenPointOf(path::Spot("NookSpot")));
    // An id of -1 means that no view is open and the player is still in the room.
    EXPECT_EQ(OpenViewId(), -1);
}

}  // namespace
}  // namespace level16test
