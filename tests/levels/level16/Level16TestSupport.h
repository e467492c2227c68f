#pragma once
// What the level 16 tests share beyond every level's fixture (LevelTest): the room's paths, its
// parts (the tutorials, the camera rig) and the road through it, one stretch each.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "tests/harness/Harness.h"
#include "tests/harness/LevelTest.h"

namespace game {
class GameCamera;
class Inventory;
class Level16;
class Tutorial;
class TutorialAR;
class TutorialHud;
}  // namespace game

namespace level16test {

// Paths of the level's objects.
namespace path {
inline const std::string Views = "/Content/Views";
inline const std::string Spots = "/Content/Room/Spots";
inline const std::string Painting = Views + "/Painting";
inline const std::string PaintingSlider = Painting + "/PaintingSlider";
inline const std::string GearPickup = Painting + "/GearPickup";
inline const std::string Machine = Views + "/Machine";
inline const std::string GearTarget = Machine + "/GearTarget";
inline const std::string GearRotator = Machine + "/GearMount/Gear/GearRotator";
inline const std::string Lever = Machine + "/Lever";
inline const std::string Blocker = Machine + "/BlockerMount/Blocker";
inline const std::string Desk = Views + "/Desk";
inline const std::string Drawer = Desk + "/Drawer";
inline const std::string CageKeyPickup = Drawer + "/CageKeyPickup";
inline const std::string KettleLidTap = Desk + "/Kettle/KettleLidTap";
inline const std::string KettleLid = Desk + "/Kettle/KettleLid";
inline const std::string KettleGem = Desk + "/Kettle/KettleGem";
inline const std::string InkwellTap = Desk + "/InkwellTap";
inline const std::string Inkwell = Desk + "/Inkwell";
inline const std::string BookLatchTap = Desk + "/Book/BookLatchTap";
inline const std::string BookCover1 = Desk + "/Book/BookCover1";
inline const std::string BookCover2 = Desk + "/Book/BookCover2";
inline const std::string WindingKeyPickup = Desk + "/Book/WindingKeyPickup";
inline const std::string CageRig = "/Content/Room/CageRig";
inline const std::string DollCage = CageRig + "/Lift/DollCage";
inline const std::string DollCageSpot = CageRig + "/Lift/DollCageSpot";
inline const std::string CageKeyTarget = DollCage + "/CageKeyTarget";
inline const std::string CageKeyTap = DollCage + "/CageKey/CageKeyTap";
inline const std::string GlassDoor = DollCage + "/GlassDoor";
inline const std::string DollPickup = DollCage + "/WoodenDoll/DollPickup";
inline const std::string WoodenDoll = DollCage + "/WoodenDoll";
inline const std::string BlueWindow = Views + "/BlueWindow";
inline const std::string Hook = BlueWindow + "/HookMount/Hook";
inline const std::string Lid = BlueWindow + "/Lid";
inline const std::string DollTarget = BlueWindow + "/DollTarget";
inline const std::string Doll = BlueWindow + "/DollMount/Doll";
inline const std::string WindingKeyTarget = Doll + "/WindingKeyTarget";
inline const std::string WindingKeyRotator = Doll + "/WindingKeyMount/WindingKey/WindingKeyRotator";
inline const std::string MainDoor = Views + "/MainDoor";
inline const std::string DoorTap = MainDoor + "/DoorTap";
inline const std::string DoorLeaf = MainDoor + "/DoorLeaf";
inline const std::string KnobRotator = DoorLeaf + "/KnobMount/KnobRotator";
inline const std::string Nook = Views + "/Nook";
inline const std::string ObstacleTap = Nook + "/ObstacleTap";
inline const std::string NookGem = Nook + "/NookGem";
inline const std::string Shelf = Views + "/Shelf";
inline const std::string Scroll16 = Shelf + "/Scroll16";
inline const std::string Exit = "/Content/Exit16";
inline const std::string ExitSpot = Exit + "/ExitSpot";
inline std::string Spot(const std::string& name) {
    return name == "DollCageSpot" ? DollCageSpot : name == "ExitSpot" ? ExitSpot : Spots + "/" + name;
}
}  // namespace path

class Level16Test : public harness::LevelTest {
protected:
    // The game goes to level 16 as the level select does and plays until the level has
    // started to play (the load transition has uncovered it).
    void PlayLevel(const std::function<void()>& configure = {});
    // PlayLevel with the tutorial switched off in the scene before the level starts.
    void PlayLevelWithoutTutorial();

    // ---- the level's parts
    game::Level16* level() const;
    game::Tutorial* tutorial() const;
    game::TutorialAR* tutorialAr() const;
    game::TutorialHud* hud() const;
    game::GameCamera* rig() const;

    // ---- the player
    // Taps a room spot by its name (looking around first until it is in sight) and waits for
    // the camera to arrive in the view.
    void EnterView(const std::string& spotName);

    // ---- the road through the level, one stretch each (the tutorial's waits included: each
    // stretch works with or without the tutorial)
    // Painting view: open it, drag the painting half way, take the gear, go back.
    void TakePaintingGear();
    // Machine view: open it (swiping there first while the tutorial asks to), drop the gear and
    // turn it past the blocker; the lever is left to pull.
    void PlaceAndTurnGear();
    // Pulls the lever and waits for the wings' cut-scene to end.
    void PullLeverAndWatchWings();
    // Desk: the drawer's cage key, the kettle's gem, the inkwell; back to the room.
    void SearchDesk();
    // Doll cage: the key, its turn, the glass door, the doll; back to the room.
    void FreeDoll();
    // Desk: the latch, both covers, the winding key; back to the room.
    void OpenBook();
    // Blue window: the hook, the lid, the doll, the winding key and the winding; waits for the
    // door knob view to open.
    void WindDoll();
    // Door knob: the turn; waits until the main door can be tapped.
    void TurnKnob();
    // Main door: the tap; back in the room.
    void OpenMainDoor();
    // The nook's red gem and the shelf's scroll.
    void TakeRedGem();
    void TakeScroll();
    // All of the above in the walkthrough's order, then the exit; waits for the level-complete
    // hand-over to request the next level.
    void PlayToTheEnd();

    // The scene of the level played next is not there yet; that is not this level's.
    bool IgnoredProblem(const std::string& line) const override;
};

}  // namespace level16test
