/*
 * Plays the stretches of level 13 through the same taps, drags and drops a player would use, so
 * that a test can start from any point on the road. The stretches build on each other: the rope
 * taken first is dropped on the winch, and the arrows from the barrel go into the magazine that
 * was opened before. Each one ends with waits long enough for the room's delayed reactions, so the
 * next can begin at once.
 */
#include "tests/levels/level13/Level13TestSupport.h"

#include "framework/Level.h"
#include "levels/level13/ArrowsControlsView.h"
#include "levels/level13/Level13.h"

namespace level13test {

// Null while no level or a different one is loaded, so tests can poll it during loading.
game::Level13* Level13Test::level() const { return dynamic_cast<game::Level13*>(currentLevel()); }
game::ArrowsControlsView* Level13Test::crossbow() const {
    return Get<game::ArrowsControlsView>(path::Crossbow);
}

void Level13Test::TakeRope(bool withGem) {
    EnterView(path::FishSmallSpot);
    Tap(path::RopePickup);
    if (withGem) Tap(path::RedGem);
    Wait(1.4f);
    Back();
}

void Level13Test::OpenHatch() {
    EnterView(path::HatchSpot);
    DragSlider(path::Barrel, 0.7f);
    Wait(0.8f);
    DragRotator(path::HatchCover, -62.0f);
    Wait(0.6f);
    // The winch opens by itself.
    WaitForCamera();
    Wait(1.0f);
}

void Level13Test::WindWinch() {
    // A failed ASSERT returns from this helper only; the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(Drop("Rope13", path::RopeTarget));
    Wait(1.6f);
    TurnRotator(path::Crank, 665.0f);
    // The level is locked for 3 s; the magazine's view opens and its control pops out.
    Wait(4.6f);
}

void Level13Test::OpenMagazine() {
    DragRotator(path::ControlRotator, 55.0f);
    Wait(0.5f);
}

void Level13Test::EmptyArrowBarrel() {
    EnterView(path::BarrelSpot);
    DragSlider(path::BarrelLid, 0.6f);
    Wait(0.5f);
    Tap(path::ArrowsPickup);
    Tap(path::DiskPickup);
    Wait(1.4f);
    Back();
}

void Level13Test::InsertArrows() {
    EnterView(path::SlotSpot);
    ASSERT_TRUE(Drop("Arrows13", path::ArrowsTarget));
    Wait(4.5f);
    WaitForCamera();
}

void Level13Test::PlayToLoadedCrossbow() {
    TakeRope();
    OpenHatch();
    WindWinch();
    OpenMagazine();
    Back();
    EmptyArrowBarrel();
    InsertArrows();
}

void Level13Test::WindFish(const std::string& spot, const std::string& tail) {
    EnterView(spot);
    // 155 degrees is clear of the point where the fish reports, which lies past 80 % of the way.
    TurnRotator(tail, 155.0f);
    // The report, the cut-scene (0.5 s on, 5 s long) and the socket (1 s after it).
    Wait(8.0f);
    WaitForCamera();
}

void Level13Test::FitRings() {
    EnterView(path::CrossbowSpot);
    ASSERT_TRUE(Drop("Disk13", path::SocketTarget0));
    Wait(1.2f);
    ASSERT_TRUE(Drop("Ring13", path::SocketTarget1));
    Wait(1.2f);
}

void Level13Test::Shoot(float aimAngle) {
    // Aiming comes first because the shot switches both levers off. The helper returns 0.3 s after
    // the pull, well before a miss starts its reload at 1.5 s.
    TurnRotator(path::AimLever, aimAngle);
    Wait(0.8f);
    DragSlider(path::TriggerLever, 1.0f, 0.4f);
    Wait(0.3f);
}

void Level13Test::Press(const std::string& button) {
    const auto point = PressPoint(path::Buttons + "/" + button);
    ASSERT_TRUE(point) << button << " cannot be pressed";
    h->PressAt(*point);
    h->Release();
    Wait(0.25f);
}

}  // namespace level13test
