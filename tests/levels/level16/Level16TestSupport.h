#pragma once
// What the level 16 tests share: a headless game on the real assets with its own data folder,
// booted from "Start" and taken into level 16 through the game session, and the player's
// actions on that level (room taps, taps, slider drags, circling and straight rotator drags,
// inventory drops, the back key, swipes) plus what a test reads back (sounds, analytics, the
// save file, the log).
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

class Level16Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine on the game's assets with `folder` as its data folder and "Start" loaded.
    // `configure` runs before the start-up frame (to set Main's switches, say).
    void StartRun(const std::function<void()>& configure = {});
    // StartRun, then the game goes to level 16 as the level select does and plays until the
    // level has started to play (the load transition has uncovered it).
    void PlayLevel(const std::function<void()>& configure = {});
    // PlayLevel with the tutorial switched off in the scene before the level starts.
    void PlayLevelWithoutTutorial();
    void EndRun();

    // ---- the level's parts
    game::Level16* level() const;
    game::Tutorial* tutorial() const;
    game::TutorialAR* tutorialAr() const;
    game::TutorialHud* hud() const;
    game::Inventory* inventory() const;
    game::GameCamera* rig() const;
    template <class T>
    T* Get(const std::string& p) const {
        return h->Get<T>(p);
    }
    engine::GameObject* Find(const std::string& p) const { return h->Find(p); }
    int OpenViewId() const;
    bool Has(const std::string& itemType) const;

    // ---- time
    void Wait(float seconds) { h->Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& done, float limit) { return h->RunUntil(done, limit); }

    // ---- the player
    // Taps an object on the screen and runs a frame for the deferred removal.
    void Tap(const std::string& p);
    // A screen point where a tap reaches the object: on it, not behind something else, not
    // under the heads-up display.
    std::optional<glm::vec2> TapPoint(const std::string& p) const;
    // The tap point, or the object's screen point when nothing reaches it cleanly.
    std::optional<glm::vec2> PressPoint(const std::string& p) const;
    // Whether a tap at the object's own screen point (its collider's centre, where a play
    // script taps) reaches it, clear of the heads-up display.
    bool CentreReaches(const std::string& p) const;
    // Whether a tap can reach the object now.
    bool InSight(const std::string& p) const;
    // Taps a room spot (looking around first until it is in sight) and waits for the camera to
    // arrive in the view.
    void EnterView(const std::string& spotName);
    // Runs frames until the camera has come to rest (at most 4 s).
    void WaitForCamera();
    // The back key; then waits for the camera to return.
    void Back();
    // Drags a slider so that its target lies at `share` of its segment.
    void DragSlider(const std::string& p, float share, float seconds = 0.5f);
    // Circles the pointer around a rotator until its target angle reaches `angle`.
    void TurnRotator(const std::string& p, float angle);
    // Drags a drag rotator straight until its target reaches `angle`.
    void DragRotator(const std::string& p, float angle);
    // Drags a held item out of the bar onto an object: true when it was used there.
    bool Drop(const std::string& itemType, const std::string& targetPath);
    // Swipes across the room until `done` holds (at most `limit` swipes of dx pixels).
    bool SwipeUntil(float dx, const std::function<bool()>& done, int limit = 60);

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

    // ---- what happened
    size_t SoundCount(const std::string& group) const;
    std::vector<std::string> AnalyticsNames() const;
    bool AnalyticsSent(const std::string& name) const;
    int AnalyticsCount(const std::string& name) const;
    std::optional<game::GameData> SavedRecord() const;
    bool LogHas(const std::string& text) const;
    // Log lines of warning or error level since the run started.
    std::vector<std::string> Problems() const;

    std::filesystem::path folder;
    std::unique_ptr<harness::Harness> h;

private:
    glm::vec2 ScreenOf(const glm::vec3& world) const;
    size_t logStart = 0;
};

}  // namespace level16test
