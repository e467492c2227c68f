#pragma once
// What the level 15 tests share beyond every level's fixture (LevelTest): the room's paths and
// the road through the clock tower, one stretch each, so a test starts where its behaviour is.
#include <string>

#include "tests/harness/LevelTest.h"

namespace game {
class HammerTimingPuzzle;
class Level15;
class SymbolsLockPuzzle;
}  // namespace game

namespace level15test {

namespace path {
inline const std::string Views = "/Content/Views/";
inline const std::string Spots = "/Content/Room/Spots/";
inline const std::string Table = "/Content/Room/TableRig/Table/TableBody/";
inline const std::string TrapDoors = Views + "TrapDoors";
inline const std::string FlapLeft = TrapDoors + "/FlapLeft";
inline const std::string FlapRight = TrapDoors + "/FlapRight";
inline const std::string SmallGear = TrapDoors + "/SmallGearPickup";
inline const std::string GearBox = Views + "GearBox";
inline const std::string BigGear = GearBox + "/BigGearPickup";
inline const std::string BoxLid = GearBox + "/BoxLid";
inline const std::string BlueGem = GearBox + "/BlueGem";
inline const std::string BoltBox = Views + "BoltBox";
inline const std::string BoltLid = BoltBox + "/BoltLid";
inline const std::string RedGem = BoltBox + "/RedGem";
inline const std::string Scroll = BoltBox + "/Scroll15";
inline const std::string Pendulum = Views + "Pendulum";
inline const std::string GearsTarget = Pendulum + "/GearsTarget";
inline const std::string Hammer = Views + "Hammer";
inline const std::string HitButton = Table + "HitButton";
inline const std::string LaneButton = Table + "LaneButton";
inline const std::string Holder = Table + "Holder";
inline const std::string Targets = Table + "Holder/TargetsContainer/Target";  // + 1..4
inline const std::string HammerPivot = Table + "Hammer";
inline const std::string CrankPickup = Table + "HandleHolder/CrankPickup";
inline const std::string TopRotor = Views + "TopRotor";
inline const std::string CrankTarget = TopRotor + "/CrankTarget";
inline const std::string CrankRotator = TopRotor + "/CrankRig/Crank/CrankRotator";
inline const std::string ClockFace = Views + "ClockFace";
inline const std::string ClockLever = ClockFace + "/Lever/ClockLever";
inline const std::string ClockCutScene = Views + "ClockCutScene";
inline const std::string BallNiche = Views + "BallNiche";
inline const std::string BallPickup = BallNiche + "/BallPickup";
inline const std::string Mirror = Views + "Mirror";
inline const std::string MirrorTable = Mirror + "/MirrorTable";
inline const std::string MirrorGlass = MirrorTable + "/MirrorWhole/MirrorGlass";
inline const std::string SymbolsLock = Views + "SymbolsLock";
inline const std::string BallTarget = SymbolsLock + "/BallTarget";
inline const std::string RotateButton = SymbolsLock + "/RotateButton";
inline const std::string Element =
    SymbolsLock + "/LockFace/ElementsRest/ElementHolder";                       // + i + "/Element" + i
inline const std::string Dummy = SymbolsLock + "/LockFace/ElementsRest/Dummy";  // + i
inline const std::string MainDoor = Views + "MainDoor";
inline const std::string DoorsTap = MainDoor + "/DoorsTap";
inline const std::string ExitSpot = "/Content/Exit15/ExitSpot";
std::string TargetPath(int index);   // 0..3
std::string ElementPath(int index);  // 0..3
std::string Spot(const std::string& name);
}  // namespace path

class Level15Test : public harness::LevelTest {
protected:
    game::Level15* level15() const;
    game::HammerTimingPuzzle* hammer() const;
    game::SymbolsLockPuzzle* lock() const;

    // A first play of the level on a new, empty data folder (the last run's save is dropped).
    void FreshPlay();

    // The stretches of the road, in the order of play; each expects the one before.
    void TakeSmallGear();
    void TakeBigGearAndBlueGem();
    void TakeBoltBoxItems();
    // Both gears on the pendulum, and the table's cut-scene played into the hammer puzzle.
    void PlaceGearsAndRaiseTable();
    // Knocks a standing target down by timing the swing to its pass; false if it is not hit.
    bool HitTarget(int index);
    void SolveHammerByTiming();
    void TakeCrank();
    // The crank dropped on the rotor and turned until the propeller opens; returns at its report.
    void CrankPropeller();
    // Waits for the clock face's lever, pulls it, and waits out the clock's cut-scene.
    void PullLeverAndWatchClock();
    void TakeBall();
    void SeeMirrorHint();
    // The ball in the lock, opened and live.
    void PlaceBall();
    // The ring turned with the elements given as on-ring (1) or in (0).
    void SetElementsAndTurn(const std::vector<int>& snaps);
    void SolveLock();
    void OpenDoorsAndExit();

    // Degrees the target still has to travel to the hammer's strike point (0..360), and the
    // holder's turning speed there, degrees per second.
    float DegreesToStrike(int index) const;
};

}  // namespace level15test
