#pragma once
// What the level 3 tests share beyond every level's fixture (LevelTest): the room's paths and
// the live level.
#include <string>

#include "tests/harness/LevelTest.h"

namespace game {
class Level3;
}

namespace level3test {

namespace path {
inline const std::string Views = "/Content/Views";
inline const std::string Spots = "/Content/Room/Spots";
inline const std::string Puzzle = Views + "/FurnacePuzzle";
inline const std::string Hub = Puzzle + "/Hub";
inline const std::string TileA = Hub + "/TileA";
inline const std::string TileB = Hub + "/TileB";
inline const std::string TileC = Hub + "/TileC";
inline const std::string MetalPin = Puzzle + "/MetalPin";
inline std::string Blocker(int k) {
    return Puzzle + "/Blocker" + std::to_string(k) + "/BlockerPeg" + std::to_string(k);
}
inline const std::string BackDoors = Views + "/BackDoors";
inline const std::string DoorsBlocker = BackDoors + "/DoorsBlocker";
inline const std::string RotLeft = BackDoors + "/RotLeft";
inline const std::string RotRight = BackDoors + "/RotRight";
inline const std::string HexagramPickup = BackDoors + "/HexagramPickup";
inline const std::string CrystalPickup = BackDoors + "/CrystalPickup";
inline const std::string FurnaceOpen = Views + "/FurnaceOpen";
inline const std::string DoorRot = FurnaceOpen + "/DoorRot";
inline const std::string ShovelPickup = FurnaceOpen + "/ShovelPickup";
inline const std::string ShovelTarget = FurnaceOpen + "/ShovelTarget";
inline const std::string Coal = Views + "/Coal";
inline const std::string CoalPickup = Coal + "/CoalPickup";
inline const std::string WheelsLever = Views + "/WheelsLever";
inline const std::string LeverRot = WheelsLever + "/LeverRot";
inline const std::string EngineBody = "/Content/Room/Engine/EngineMount/EngineBody";
inline const std::string Top = EngineBody + "/Top";
inline const std::string MechanismTop = Views + "/MechanismTop";
inline const std::string DoorBlocker = Views + "/DoorBlocker";
inline const std::string MainDoor = Views + "/MainDoor";
inline const std::string DoorsTap = MainDoor + "/DoorsTap";
inline const std::string SideContainers = Views + "/SideContainers";
inline const std::string Sign = Views + "/SignHint";
inline const std::string Exit = "/Content/Exit3";
inline std::string Spot(const std::string& name) { return Spots + "/" + name; }
}  // namespace path

class Level3Test : public harness::LevelTest {
protected:
    // The game goes to level 3 as the level select does and plays until the room is uncovered.
    void PlayLevel3();
    game::Level3* level() const;
    // Taps a room spot by its name and waits for the camera to arrive in the view.
    void EnterSpot(const std::string& spotName);
    // The level played next has no scene yet; that is not this level's problem.
    bool IgnoredProblem(const std::string& line) const override;
};

}  // namespace level3test
