/*
 * Plays level 14 by gestures, most methods covering one stretch of the road. A typical stretch
 * enters a view from the room, works the parts in it and calls Back(), which lets stretches be
 * chained. PushSlider and OpenDrawer stay in a view instead, and OpenGearLockAndTakeAll starts
 * inside the gear lock, where ReachGearLock ends. Items taken in one stretch are dropped in a
 * later one, so their order matters.
 */
#include "tests/levels/level14/Level14TestSupport.h"

#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "levels/level14/Level14.h"
#include "tests/harness/Gestures.h"

namespace level14test {

void Level14Test::SetUp() {
    LevelTest::SetUp();
    PlayLevel(14);
    ASSERT_TRUE(level14()) << "level 14 did not start";
    Wait(2.0f);  // the fly-in
}

game::Level14* Level14Test::level14() const { return dynamic_cast<game::Level14*>(currentLevel()); }

void Level14Test::Press(const std::string& p) {
    const auto point = PressPoint(p);
    // With no point to press, the failure is recorded but is not fatal: the press is left out and
    // the calling test goes on.
    if (!point) {
        ADD_FAILURE() << p << " cannot be pressed";
        return;
    }
    h->PressAt(*point);
    h->Frames(2);
    h->Release();
    h->Frames(1);
}

void Level14Test::GiveItems() {
    level14()->Test();
    Wait(1.5f);
}

void Level14Test::TakeScrewdriver() {
    EnterView(path::Spots + "BallSpot");
    DragRotator(path::Ball + "/BallLid", 72.0f);
    Wait(0.5f);
    Tap(path::Ball + "/ScrewdriverPickup");
    Wait(1.4f);
    Back();
}

void Level14Test::SolveMemoryAndTakeCylinder() {
    EnterView(path::Spots + "MemorySpot");
    // Tile n matches tile n + 4, so the presses go 0 and 4, 1 and 5, 2 and 6, 3 and 7.
    for (int pair = 0; pair < 4; ++pair) {
        Press(path::Tile(pair));
        Wait(0.45f);
        Press(path::Tile(pair + 4));
        Wait(0.45f);
    }
    Wait(2.0f);
    Tap(path::Memory + "/CylinderPickup");
    Wait(1.4f);
    Back();
}

void Level14Test::ClearPianoInside() {
    EnterView(path::Spots + "PianoInsideSpot");
    DragSlider(path::Inside + "/Sheet1", 0.9f);
    Wait(0.8f);
    DragSlider(path::Inside + "/Sheet2", 0.1f);
    Wait(0.8f);
    // Needs the screwdriver from TakeScrewdriver, and drops it twice, so it has to stay in the bar
    // after the first screw.
    Drop("Screwdriver14", path::Inside + "/ScrewTarget1");
    Wait(3.0f);
    Drop("Screwdriver14", path::Inside + "/ScrewTarget2");
    Wait(3.5f);
    Back();
}

void Level14Test::InsertCylinder() {
    EnterView(path::Spots + "PianoInsideSpot");
    Drop("MusicCylinder14", path::Inside + "/CylinderTarget");
    Wait(1.0f);
    Back();
}

void Level14Test::WindHandle() {
    EnterView(path::Spots + "WindingSpot");
    Drop("SlotHandle14", path::Winding + "/HandleTarget");
    Wait(0.8f);
    TurnRotator(path::HandleRotator, -342.0f);
    Wait(1.2f);
    Wait(6.5f);  // the slider's cut-scene, ending in the slider's view
    Back();
}

void Level14Test::SetPedals(std::initializer_list<int> down) {
    EnterView(path::Spots + "PedalsSpot");
    for (int n : down) {
        Press(path::Pedal(n));
        Wait(0.45f);
    }
    Back();
}

void Level14Test::PushSlider() {
    EnterView(path::Spots + "SliderSpot");
    DragSlider(path::ActivationSlider, 1.0f);
    Wait(0.3f);
}

// The screwdriver comes before the piano's screws, the cylinder before its target, and the handle
// from the niche before the winding.
void Level14Test::ReachGearLock() {
    TakeScrewdriver();
    SolveMemoryAndTakeCylinder();
    ClearPianoInside();
    InsertCylinder();
    EnterView(path::Spots + "HandleSpot");
    Tap(path::Niche + "/HandlePickup");
    Wait(1.4f);
    Back();
    WindHandle();
    SetPedals({2, 6});
    PushSlider();
    // PushSlider leaves without Back(), and after these 11.2 s the crank is turned with no
    // EnterView: the level itself has to change the view.
    Wait(7.8f + 3.4f);
    TurnRotator(path::CrankRotator, 288.0f);
    Wait(12.6f);
}

void Level14Test::OpenGearLockAndTakeAll() {
    TurnRotator(path::GearLock + "/LockGear0", 75.0f);
    Wait(0.4f);
    TurnRotator(path::GearLock + "/LockGear1", -70.0f);
    Wait(0.4f);
    TurnRotator(path::GearLock + "/LockGear2", -55.0f);
    Wait(0.4f);
    Tap(path::GearLock + "/BallerinaPickup");
    Wait(1.4f);
    Tap(path::GearLock + "/HookPickup");
    Wait(1.4f);
    Back();
}

void Level14Test::OpenDrawer() {
    EnterView(path::Spots + "DrawerSpot");
    Drop("HandleSlotBallerine14", path::Drawer + "/HookTarget");
    Wait(1.3f);
    DragSlider(path::Drawer + "/DrawerSlider", 0.5f);
    Wait(1.6f);
}

}  // namespace level14test
