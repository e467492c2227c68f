/*
 * Registers the component types of the room and the checks that compare the lengths of their
 * authored lists. RegisterLevel14Components is the entry point: it makes one registration call
 * after another and ends with RegisterLevel14Checks, which installs its rules in the shared
 * SceneChecks instance. The rules guard lists that are read by a common index, where one missing
 * entry would pair the wrong objects.
 */
#include "levels/level14/RegisterLevel14Components.h"

#include "engine/assets/SceneChecks.h"
#include "levels/level14/Bellow.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoInnerView.h"
#include "levels/level14/PianoMainView.h"
#include "levels/level14/PianoPedal.h"

namespace game {

void RegisterLevel14Components() {
    // One call a component type of the room, bases first.
    RegisterLevel14();
    // A new component type of the room needs its own call in this list, placed after the call for
    // the type it inherits from.
    RegisterSecretBallCompartmentView();
    RegisterSecretGemCompartmentView();
    RegisterHandlePickupView();
    RegisterMemoryFlipPuzzle();
    RegisterMemoryPuzzleFlipPiece();
    RegisterPianoInnerView();
    RegisterWindingHandleView();
    RegisterPianoSliderView();
    RegisterPianoMainView();
    RegisterPianoPedal();
    RegisterBellow();
    RegisterTransformationHandleView();
    RegisterBallerinaPickupView();
    RegisterBallerinaDrawerView();
    RegisterBallerinaController();
    RegisterPathPoint();
    RegisterPathChanger();
    RegisterMainDoor14View();

    // Comes last, once the types that the checks name have been registered.
    RegisterLevel14Checks();
}

// The static flag lets the body run once per process, so a repeated call does not add the same
// rules a second time.
void RegisterLevel14Checks() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::SceneChecks& checks = engine::SceneChecks::Instance();
    // Note i is pedal i, bellow i and disk i.
    checks.For<PianoMainView>("PianoMainView")
        .SameLength("pedals", &PianoMainView::pedals, "bellows", &PianoMainView::bellows)
        .SameLength("pedals", &PianoMainView::pedals, "comboDisks", &PianoMainView::comboDisks)
        .Check([](const PianoMainView& v, engine::SceneCheckReport& report) {
            // The melody is compared by hand because its mismatch gets its own wording: 5 pedals
            // against a correctCombo of 4 reports "has 5 entries but the melody has 4 notes".
            if (v.pedals.size() != v.correctCombo.size())
                report.Error(v.gameObject(), "PianoMainView.pedals",
                             "has " + std::to_string(v.pedals.size()) + " entries but the melody has " +
                                 std::to_string(v.correctCombo.size()) + " notes");
        });
    // Screw i is removed from startPositions[i] to endPositions[i] and thrown with
    // throwDirections[i] and rotDirections[i].
    checks.For<PianoInnerView>("PianoInnerView")
        .SameLength("screws", &PianoInnerView::screws, "startPositions", &PianoInnerView::startPositions)
        .SameLength("screws", &PianoInnerView::screws, "endPositions", &PianoInnerView::endPositions)
        .SameLength("screws", &PianoInnerView::screws, "throwDirections", &PianoInnerView::throwDirections)
        .SameLength("screws", &PianoInnerView::screws, "rotDirections", &PianoInnerView::rotDirections);
    // Each bellow folds both its caps.
    checks.For<Bellow>("Bellow").Check([](const Bellow& b, engine::SceneCheckReport& report) {
        // An empty caps list is an error too, since only a count of exactly 2 passes.
        if (b.caps.size() != 2)
            report.Error(b.gameObject(), "Bellow.caps",
                         "has " + std::to_string(b.caps.size()) + " entries; a bellow has two end caps");
    });
}

}  // namespace game
