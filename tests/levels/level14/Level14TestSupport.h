#pragma once
// What the level 14 tests share beyond every level's fixture (LevelTest): the room's paths and
// the road through it, one stretch each, played as a player plays them.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/LevelTest.h"

namespace game {
class Level14;
}

namespace level14test {

namespace path {
inline const std::string Views = "/Content/Views";
inline const std::string Spots = "/Content/Room/Spots/";
inline const std::string Ball = Views + "/BallCompartment";
inline const std::string Gem = Views + "/GemCompartment";
inline const std::string Niche = Views + "/HandleNiche";
inline const std::string Memory = Views + "/Memory";
inline const std::string Inside = Views + "/PianoInside";
inline const std::string Winding = Views + "/Winding";
inline const std::string Slider = Views + "/PianoSlider";
inline const std::string Pedals = Views + "/PianoPedals";
inline const std::string Crank = Views + "/Crank";
inline const std::string GearLock = Views + "/GearLock";
inline const std::string Drawer = Views + "/Drawer";
inline const std::string Door = Views + "/MainDoor";
inline const std::string ActivationSlider = Slider + "/ActivationSlider";
inline const std::string HandleRotator = Winding + "/HandleRotator";
inline const std::string CrankRotator = Crank + "/CrankMount/EntireHandle/CrankRotator";
inline const std::string Track = Drawer + "/DrawerSlider/Stage/Platform/Track";
inline const std::string BallerinaTarget = Track + "/BallerinaTarget";
inline const std::string Ballerina = Track + "/Ballerina";
inline std::string Pedal(int n) { return Pedals + "/PedalsMount/Pedal" + std::to_string(n); }
inline std::string Disk(int n) { return Pedals + "/DisksMount/Disk" + std::to_string(n); }
inline std::string Tile(int n) { return Memory + "/Tile" + std::to_string(n); }
}  // namespace path

class Level14Test : public harness::LevelTest {
protected:
    void SetUp() override;
    // The debug shortcut hands out five items to a bar of four places, which the bar reports.
    bool IgnoredProblem(const std::string& line) const override {
        return line.find("every slot is taken") != std::string::npos;
    }
    game::Level14* level14() const;

    // Presses and lets go of a part that acts on the press alone (a tile, a pedal, a plate).
    void Press(const std::string& p);
    // Puts one of each of the room's items in the bar, as the level's debug shortcut does.
    void GiveItems();

    // ---- stretches of the road, each from the room back to the room
    void TakeScrewdriver();
    void SolveMemoryAndTakeCylinder();
    // Both sheets flung off; both screws out; the cover off (the screwdriver held).
    void ClearPianoInside();
    void InsertCylinder();
    void WindHandle();  // the handle held; ends with the slider uncovered, in the room
    void SetPedals(std::initializer_list<int> down);
    // Pushes the slider to its end; the pedal view opens and the melody starts.
    void PushSlider();
    // Everything up to the melody solved and the crank wound; ends in the gear lock.
    void ReachGearLock();
    void OpenGearLockAndTakeAll();
    // The hook in and the drawer open, in the drawer's view.
    void OpenDrawer();
};

}  // namespace level14test
