/*
 * Drives level 15 the way a player would, by taps, drags, drops and waits, so that a test can
 * begin deep in the level. The steps share no data of their own; they build on the state of the
 * running level, where an item picked up in one step is dropped on a target in a later one. Steps
 * that end in Back leave the view they worked in, while the others hand an open view to the next
 * step, which is why TakeCrank and TakeBall enter none. A failed ASSERT ends only the step it
 * stands in, so the caller runs on unless it checks for the failure.
 */
#include "tests/levels/level15/Level15TestSupport.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/scene/GameObject.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/Level15.h"
#include "levels/level15/SymbolsLockPuzzle.h"
#include "levels/level15/TargetHammerPuzzle.h"

namespace level15test {

// Indices count from 0 and the scene's targets from 1, so index 3 gives the path ending in
// Target4.
std::string path::TargetPath(int index) { return Targets + std::to_string(index + 1); }
std::string path::ElementPath(int index) {
    return Element + std::to_string(index) + "/Element" + std::to_string(index);
}
std::string path::Spot(const std::string& name) { return Spots + name; }

game::Level15* Level15Test::level15() const { return dynamic_cast<game::Level15*>(currentLevel()); }
game::HammerTimingPuzzle* Level15Test::hammer() const { return Get<game::HammerTimingPuzzle>(path::Hammer); }
game::SymbolsLockPuzzle* Level15Test::lock() const { return Get<game::SymbolsLockPuzzle>(path::SymbolsLock); }

void Level15Test::FreshPlay() {
    EndRun();
    // The error code overload keeps a folder that cannot be removed from throwing, and the result
    // is ignored because the run moves to another folder anyway.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    folder = harness::MakeTempFolder("halvik-level");
    PlayLevel(15);
}

void Level15Test::TakeSmallGear() {
    EnterView(path::Spot("TrapDoorsSpot"));
    // The flaps turn opposite ways, and the gear can be tapped only once both are open.
    TurnRotator(path::FlapLeft, 20.0f);
    Wait(1.0f);
    TurnRotator(path::FlapRight, -20.0f);
    Wait(1.5f);
    Tap(path::SmallGear);
    Wait(1.5f);
    Back();
}

void Level15Test::TakeBigGearAndBlueGem() {
    EnterView(path::Spot("GearBoxSpot"));
    // The gear has to go first, because the lid is disabled while it lies there.
    Tap(path::BigGear);
    Wait(1.5f);
    DragRotator(path::BoxLid, -80.0f);
    Wait(0.6f);
    Tap(path::BlueGem);
    Wait(1.5f);
    Back();
}

void Level15Test::TakeBoltBoxItems() {
    EnterView(path::Spot("BoltBoxSpot"));
    DragRotator(path::BoltLid, -60.0f);
    Wait(0.5f);
    Tap(path::RedGem);
    Wait(1.5f);
    Tap(path::Scroll);
    Wait(2.0f);
    Back();
}

void Level15Test::PlaceGearsAndRaiseTable() {
    EnterView(path::Spot("PendulumSpot"));
    ASSERT_TRUE(Drop("gear15", path::GearsTarget));
    Wait(0.8f);
    ASSERT_TRUE(Drop("GearBig15", path::GearsTarget));
    // The gear settles, the cut-scene opens 0.5 s later and runs its 10 s into the hammer.
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 5; }, 14.0f)) << "the hammer puzzle never opened";
    Wait(1.0f);
}

// Compares the bearings of the target and the hammer pivot as seen from the holder, ignoring
// height. A missing object gives 360, a full turn, which is more than a present object can return.
float Level15Test::DegreesToStrike(int index) const {
    const engine::GameObject* target = Find(path::TargetPath(index));
    const engine::GameObject* holder = Find(path::Holder);
    const engine::GameObject* pivot = Find(path::HammerPivot);
    if (!target || !holder || !pivot) return 360.0f;
    const glm::vec3 h = holder->transform().position();
    const glm::vec3 t = target->transform().position() - h;
    const glm::vec3 s = pivot->transform().position() - h;
    // A turn of the holder about +y raises this bearing.
    const float bearingT = glm::degrees(std::atan2(t.x, t.z));
    const float bearingS = glm::degrees(std::atan2(s.x, s.z));
    // The difference lies between -360 and 360, and fmod keeps the sign of its operand, so 720 is
    // added to stay positive. With the pivot at 10 and the target at -10 this is 740, so 20
    // degrees remain; with the two swapped it is 700, so 340 remain.
    return std::fmod(bearingS - bearingT + 720.0f, 360.0f);
}

bool Level15Test::HitTarget(int index) {
    game::HammerTimingPuzzle* puzzle = hammer();
    const auto* target = Get<game::TargetHammerPuzzle>(path::TargetPath(index));
    if (!puzzle || !target) return false;
    if (target->hitPos != puzzle->hammerPos) {
        Tap(path::LaneButton);
        Wait(0.35f);
    }
    const auto* spin = Get<game::IdleRotator>(path::Holder);
    // Read before the swing, so that success means exactly one more target counted.
    const int before = puzzle->targetsHitCounter;
    // The swing takes 0.15 s to reach the targets; press so the target arrives as the head does.
    const bool timed = WaitUntil(
        [&] {
            // At 40 degrees per second the press comes within the last 6.4 degrees. A holder at
            // rest makes the quotient infinite, so the wait runs out and the button is not
            // pressed.
            const float speed = spin ? std::fabs(spin->rotSpeed) : 40.0f;
            const float d = DegreesToStrike(index);
            return d > 0.0f && d / speed <= 0.16f;
        },
        20.0f);
    if (!timed) return false;
    Tap(path::HitButton);
    Wait(0.75f);
    return puzzle->targetsHitCounter == before + 1;
}

void Level15Test::SolveHammerByTiming() {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(HitTarget(i)) << "target " << i + 1 << " was not knocked down";
}

void Level15Test::TakeCrank() {
    Wait(2.7f);
    Tap(path::CrankPickup);
    Wait(1.5f);
    Back();
}

void Level15Test::CrankPropeller() {
    EnterView(path::Spot("TopRotorSpot"));
    ASSERT_TRUE(Drop("CrankHandle15", path::CrankTarget));
    Wait(0.9f);
    TurnRotator(path::CrankRotator, -270.0f);
}

void Level15Test::PullLeverAndWatchClock() {
    // The rotor's report opens the clock face at once; the lever is up 3 s later and the face's
    // short cut-scene ends at 3.5 s.
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 7; }, 6.0f)) << "the clock face never opened";
    Wait(3.7f);
    DragRotator(path::ClockLever, 65.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 9; }, 30.0f))
        << "the clock's cut-scene never ended";
    Wait(0.5f);
}

void Level15Test::TakeBall() {
    Tap(path::BallPickup);
    Wait(1.5f);
    Back();
}

void Level15Test::SeeMirrorHint() {
    EnterView(path::Spot("MirrorSpot"));
    DragRotator(path::MirrorTable, 55.0f);
    Wait(0.8f);
    Back();
}

void Level15Test::PlaceBall() {
    EnterView(path::Spot("SymbolsLockSpot"));
    ASSERT_TRUE(Drop("SymbolBall15", path::BallTarget));
    Wait(4.2f);
}

void Level15Test::SetElementsAndTurn(const std::vector<int>& snaps) {
    // Entry i sets element i; a list shorter than the ring leaves the remaining elements where
    // they are.
    for (size_t i = 0; i < snaps.size(); ++i)
        DragSlider(path::ElementPath(static_cast<int>(i)), static_cast<float>(snaps[i]));
    Wait(0.4f);
    Tap(path::RotateButton);
    Wait(0.6f);
}

void Level15Test::SolveLock() {
    // Each turn starts from the arrangement the last one left, so the order counts: all four on
    // the ring, then element 2 in, then only element 3 on it.
    SetElementsAndTurn({1, 1, 1, 1});
    SetElementsAndTurn({1, 1, 0, 1});
    SetElementsAndTurn({0, 0, 0, 1});
}

void Level15Test::OpenDoorsAndExit() {
    Wait(3.5f);
    Tap(path::DoorsTap);
    Wait(0.7f);
    Tap(path::ExitSpot);
}

}  // namespace level15test
