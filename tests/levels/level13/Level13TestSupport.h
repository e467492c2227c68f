#pragma once
// What the level 13 tests share beyond every level's fixture (LevelTest): the room's paths and
// the road through it, one stretch each, played as a player would.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/LevelTest.h"

namespace game {
class ArrowsControlsView;
class Level13;
}  // namespace game

namespace level13test {

// Paths of the level's objects.
namespace path {
inline const std::string Views = "/Content/Views";
inline const std::string Spots = "/Content/Room/Spots";
inline const std::string Hatch = Views + "/Hatch";
inline const std::string Barrel = Hatch + "/Barrel";
inline const std::string HatchCover = Hatch + "/HatchCover";
inline const std::string Winch = Views + "/Winch";
inline const std::string Crank = Winch + "/Crank";
inline const std::string RopeTarget = Winch + "/RopeTarget";
inline const std::string Slot = Views + "/ArrowsSlot";
inline const std::string ControlRotator = Slot + "/SlotRig/SlotControl/ControlRotator";
inline const std::string ArrowsTarget = Slot + "/ArrowsTarget";
inline const std::string FishShortcut1 = Slot + "/FishShortcut1";
inline const std::string Scroll = Slot + "/Scroll13";
inline const std::string ArrowBarrel = Views + "/ArrowBarrel";
inline const std::string BarrelLid = ArrowBarrel + "/BarrelLid";
inline const std::string ArrowsPickup = ArrowBarrel + "/ArrowsPickup";
inline const std::string DiskPickup = ArrowBarrel + "/DiskPickup";
inline const std::string Crossbow = Views + "/Crossbow";
inline const std::string SocketTarget0 = Crossbow + "/SocketTarget0";
inline const std::string SocketTarget1 = Crossbow + "/SocketTarget1";
inline const std::string TriggerLever = Crossbow + "/TriggerLever";
inline const std::string AimLever = Crossbow + "/AimLever";
inline const std::string Arrow0 = Crossbow + "/Launcher/Arrow0";
inline const std::string Kraken = "/Content/Room/Kraken";
inline const std::string HitZone = Kraken + "/KrakenHitZone";
inline const std::string FishBig = Views + "/FishBig";
inline const std::string BigTail = FishBig + "/FishBody/TailRotator";
inline const std::string RingPickup = FishBig + "/RingPickup";
inline const std::string FishSmall = Views + "/FishSmall";
inline const std::string SmallTail = FishSmall + "/FishBody/TailRotator";
inline const std::string RopePickup = FishSmall + "/RopePickup";
inline const std::string RedGem = FishSmall + "/RedGem";
inline const std::string Ship = Views + "/Ship";
inline const std::string OpenInner = Ship + "/OpenInner";
inline const std::string Shell = Ship + "/Cabin/Shell";
inline const std::string BlueGem = Ship + "/Cabin/BlueGem";
inline const std::string Maze = Views + "/Maze";
inline const std::string Buttons = Maze + "/Buttons";
inline const std::string DoorLock = Views + "/DoorLock";
inline const std::string ShellTarget = DoorLock + "/ShellTarget";
inline const std::string DoorLeaf = "/Content/Room/MainDoor/MainDoorLeaf";
inline const std::string HatchSpot = Spots + "/HatchSpot";
inline const std::string SlotSpot = Spots + "/SlotSpot";
inline const std::string BarrelSpot = Spots + "/BarrelSpot";
inline const std::string CrossbowSpot = Spots + "/CrossbowSpot";
inline const std::string FishBigSpot = Spots + "/FishBigSpot";
inline const std::string FishSmallSpot = Spots + "/FishSmallSpot";
inline const std::string ShipSpot = Spots + "/ShipSpot";
inline const std::string DoorLockSpot = Spots + "/DoorLockSpot";
inline const std::string OpenDoorSpot = Spots + "/OpenDoorSpot";
inline const std::string ExitSpot = "/Content/Exit13/ExitSpot";
}  // namespace path

class Level13Test : public harness::LevelTest {
protected:
    game::Level13* level() const;
    game::ArrowsControlsView* crossbow() const;

    // ---- the road, one stretch each (from the room, back in the room unless it says so)
    // The rope from the small fish (and its red gem when `withGem`).
    void TakeRope(bool withGem = true);
    // The barrel rolled aside and the hatch dragged open: ends in the winch view.
    void OpenHatch();
    // The rope on the winch and the crank wound: ends in the magazine's view, its control out.
    void WindWinch();
    // The magazine turned open: stays in its view.
    void OpenMagazine();
    // The barrel's lid off, the arrows and the disk taken.
    void EmptyArrowBarrel();
    // The arrows into the open magazine; waits until the crossbow has loaded them (it opens).
    void InsertArrows();
    // From the start up to the loaded crossbow, open.
    void PlayToLoadedCrossbow();
    // A fish's tail turned most of its way; waits through its cut-scene and the socket.
    void WindFish(const std::string& spot, const std::string& tail);
    // Both rings fitted in the open crossbow.
    void FitRings();
    // Aims the lever and pulls the trigger.
    void Shoot(float aimAngle);
    // Presses a maze button as a player does and lets its dip pass.
    void Press(const std::string& button);
};

}  // namespace level13test
