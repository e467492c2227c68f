/*
 * Plays the level 16 room through the harness with the swipes, taps, drags and drops a player
 * would make, one method per stretch of the road. The stretches share no fields of their own: what
 * links them is the running level, meaning the open view and the items in the inventory, so each
 * one relies on those before it. An ASSERT that fails ends only the stretch it stands in, and the
 * caller goes on unless it checks HasFatalFailure.
 */
#include "tests/levels/level16/Level16TestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/DragRotator.h"
#include "framework/FrameworkServices.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/View.h"
#include "levels/level16/Level16.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialAR.h"
#include "levels/level16/TutorialHud.h"
#include "tests/harness/Gestures.h"

namespace level16test {

void Level16Test::PlayLevel(const std::function<void()>& configure) { LevelTest::PlayLevel(16, configure); }

// The callback dereferences level() without a check, so it must run when Level::instance is
// already this level.
void Level16Test::PlayLevelWithoutTutorial() {
    LevelTest::PlayLevel(16, {}, [this] { level()->dontShowTutorial = true; });
}

// The cast gives null when no level is loaded or another one is, and the accessors below that go
// through level() then give null too.
game::Level16* Level16Test::level() const { return dynamic_cast<game::Level16*>(game::Level::instance); }
game::Tutorial* Level16Test::tutorial() const { return level() ? level()->tutorial.Get() : nullptr; }
game::TutorialAR* Level16Test::tutorialAr() const { return level() ? level()->tutorialAr.Get() : nullptr; }
game::TutorialHud* Level16Test::hud() const { return level() ? level()->tutorialHud.Get() : nullptr; }
game::GameCamera* Level16Test::rig() const { return game::GameCamera::instance; }

// A failure here doesn't stop the caller, which is why most stretches assert OpenViewId() right
// after it. The flags in the message tell a disabled spot from a locked level.
void Level16Test::EnterView(const std::string& spotName) {
    const std::string spot = path::Spot(spotName);
    std::string why;
    if (!harness::Gestures::EnterView(*h, spot, why)) {
        const auto* target = Get<game::Interactable>(spot);
        ADD_FAILURE() << why << " (enabled " << (target && target->isEnabled) << ", activated "
                      << (target && target->isActivated) << ", level locked " << (level() && level()->locked)
                      << ")";
    }
}

// ---- the road ----------------------------------------------------------------------------

namespace {
bool TutorialRunning(const game::Tutorial* t) { return t && t->active; }
}  // namespace

void Level16Test::TakePaintingGear() {
    if (TutorialRunning(tutorial())) Wait(2.1f);
    EnterView("PaintingSpot");
    ASSERT_EQ(OpenViewId(), 9);
    DragSlider(path::PaintingSlider, 0.5f);
    Wait(0.8f);
    Tap(path::GearPickup);
    ASSERT_TRUE(Has("Gear16"));
    Wait(0.8f);
    Back();
    ASSERT_EQ(OpenViewId(), -1);
}

// Ends with the machine view still open, because the lever pulled next is in that same view.
void Level16Test::PlaceAndTurnGear() {
    Wait(0.8f);
    if (TutorialRunning(tutorial()) && tutorial()->currentStep == game::Tutorial::SWIPE_TO_LOOK) {
        ASSERT_TRUE(
            SwipeUntil(60.0f, [this] { return tutorial()->currentStep != game::Tutorial::SWIPE_TO_LOOK; }));
        Wait(0.8f);
    }
    EnterView("MachineSpot");
    ASSERT_EQ(OpenViewId(), 6);
    ASSERT_TRUE(Drop("Gear16", path::GearTarget));
    Wait(0.8f);
    // 0.31 of a full turn, about 111.6 degrees.
    TurnRotator(path::GearRotator, 0.31f * 360.0f);
    Wait(3.6f);
}

// Starts in the machine view and never calls Back: the cut-scene itself has to close the view,
// which the check for -1 confirms.
void Level16Test::PullLeverAndWatchWings() {
    DragRotator(path::Lever, -0.7f * 60.0f);
    Wait(8.6f);
    ASSERT_EQ(OpenViewId(), -1) << "the wings' cut-scene should have ended in the room";
}

void Level16Test::SearchDesk() {
    EnterView("DeskSpot");
    ASSERT_EQ(OpenViewId(), 0);
    DragSlider(path::Drawer, 0.7f);
    Wait(0.6f);
    Tap(path::CageKeyPickup);
    ASSERT_TRUE(Has("CageKey16"));
    Tap(path::KettleLidTap);
    Wait(0.3f);
    // The gem is optional: with no such object in the scene the tap is skipped and the stretch
    // goes on.
    if (Find(path::KettleGem)) Tap(path::KettleGem);
    Tap(path::InkwellTap);
    Back();
}

void Level16Test::FreeDoll() {
    EnterView("DollCageSpot");
    ASSERT_EQ(OpenViewId(), 2);
    Wait(0.8f);
    ASSERT_TRUE(Drop("CageKey16", path::CageKeyTarget));
    Wait(0.8f);
    Tap(path::CageKeyTap);
    Wait(0.4f);
    DragRotator(path::GlassDoor, -0.5f * 100.0f);
    Wait(0.3f);
    Tap(path::DollPickup);
    ASSERT_TRUE(Has("Doll16"));
    Back();
}

void Level16Test::OpenBook() {
    EnterView("DeskSpot");
    Tap(path::BookLatchTap);
    Wait(0.3f);
    DragRotator(path::BookCover1, -0.6f * 170.0f);
    Wait(0.2f);
    DragRotator(path::BookCover2, -0.6f * 170.0f);
    Wait(0.2f);
    Tap(path::WindingKeyPickup);
    ASSERT_TRUE(Has("Bolt16"));
    Back();
}

// Needs Doll16 from FreeDoll and Bolt16 from OpenBook. The doll goes in first, since the winding
// key's target is a child of the doll.
void Level16Test::WindDoll() {
    EnterView("BlueWindowSpot");
    ASSERT_EQ(OpenViewId(), 1);
    TurnRotator(path::Hook, -0.4f * 90.0f);
    Wait(0.8f);
    DragRotator(path::Lid, -0.6f * 110.0f);
    Wait(1.4f);
    Wait(1.0f);
    ASSERT_TRUE(Drop("Doll16", path::DollTarget));
    Wait(1.2f);
    ASSERT_TRUE(Drop("Bolt16", path::WindingKeyTarget));
    Wait(1.3f);
    // -0.85 of a turn is -306 degrees. View 4 then opens by itself after a delay, so it is polled
    // for instead of entered through a spot.
    TurnRotator(path::WindingKeyRotator, -0.85f * 360.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 4; }, 3.0f)) << "the door knob view never opened";
    Wait(3.2f);
}

// Expects view 4 to be open already, as WindDoll leaves it.
void Level16Test::TurnKnob() {
    TurnRotator(path::KnobRotator, 0.85f * 90.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 5; }, 2.0f)) << "the main door view never opened";
    Wait(1.4f);
}

void Level16Test::OpenMainDoor() {
    Tap(path::DoorTap);
    // The exit's spot comes on about half a second after the door is tapped, so a shorter wait
    // would make the exit tap in PlayToTheEnd come too early.
    Wait(0.7f);
}

void Level16Test::TakeRedGem() {
    EnterView("NookSpot");
    Tap(path::ObstacleTap);
    Wait(0.3f);
    if (Find(path::NookGem)) Tap(path::NookGem);
    Back();
}

void Level16Test::TakeScroll() {
    EnterView("ShelfSpot");
    if (Find(path::Scroll16)) Tap(path::Scroll16);
    Back();
}

// The gem and the scroll yield nothing the later stretches use, but they must come before
// OpenMainDoor, which switches the nook and shelf spots off.
void Level16Test::PlayToTheEnd() {
    TakePaintingGear();
    PlaceAndTurnGear();
    PullLeverAndWatchWings();
    TakeRedGem();
    TakeScroll();
    SearchDesk();
    FreeDoll();
    OpenBook();
    WindDoll();
    TurnKnob();
    OpenMainDoor();
    Tap(path::ExitSpot);
    // Both the requested number and the loaded level must be 14. The instances are checked for
    // null because they are read while levels are being swapped.
    ASSERT_TRUE(WaitUntil(
        [] {
            return game::Main::instance && game::Game::instance && game::Game::instance->level == 14 &&
                   game::Level::instance && game::Level::instance->id == 14;
        },
        20.0f))
        << "the next level was never requested";
}

// Matches the name anywhere in the line, so it has to change together with the level number
// awaited in PlayToTheEnd.
bool Level16Test::IgnoredProblem(const std::string& line) const {
    return line.find("Level14") != std::string::npos;
}

}  // namespace level16test
