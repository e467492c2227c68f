/*
 * Registers the level's component types and then declares the checks that its scene data must
 * pass. The checks look for two kinds of mistake: a tap whose own handler takes away the object it
 * depends on, and parallel lists of unequal length. The type registrations come first, and the
 * checks are declared once however often they are asked for.
 */
#include "levels/level16/RegisterLevel16Components.h"

#include "engine/assets/SceneChecks.h"
#include "framework/RegisterContentChecks.h"
#include "levels/level16/DeskView.h"
#include "levels/level16/DollCageView.h"
#include "levels/level16/HiddenGemView.h"
#include "levels/level16/Level16Registrations.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialAR.h"

namespace game {

void RegisterLevel16Components() {
    RegisterLevel16();
    RegisterPaintingView();
    RegisterLeverMechanismView();
    RegisterWingsCutSceneView();
    RegisterWingsController();
    RegisterDollCageView();
    RegisterDeskView();
    RegisterDollBodyPart();
    RegisterBlueWindowView();
    RegisterDoorKnowbView();
    RegisterHiddenGemView();
    RegisterTutorial();
    RegisterTutorialAR();
    RegisterTutorialHud();

    RegisterLevel16Checks();
}

void RegisterLevel16Checks() {
    static bool registered = false;
    // Without this, a second call would declare each check again and report the same mistake
    // twice.
    if (registered) return;
    registered = true;
    engine::SceneChecks& checks = engine::SceneChecks::Instance();
    using Report = engine::SceneCheckReport;
    // The taps whose handlers throw or move an object of the view.
    checks.For<DeskView>("DeskView").Check([](const DeskView& v, Report& report) {
        // The names in quotes only label the report; the pointers beside them are what is
        // compared. These lambdas capture nothing, so they can run long after this function has
        // returned.
        ReportTapRemovesTarget(report, v, "DeskView.bookTap", v.bookTap.Get(), "latch", v.latch.Get());
        ReportTapRemovesTarget(report, v, "DeskView.kettleCoverTap", v.kettleCoverTap.Get(), "kettleCover",
                               v.kettleCover.Get());
        ReportTapRemovesTarget(report, v, "DeskView.inkwellTap", v.inkwellTap.Get(), "inkewll",
                               v.inkewll.Get());
    });
    checks.For<DollCageView>("DollCageView").Check([](const DollCageView& v, Report& report) {
        ReportTapRemovesTarget(report, v, "DollCageView.keyTap", v.keyTap.Get(), "key", v.key.Get());
    });
    checks.For<HiddenGemView>("HiddenGemView").Check([](const HiddenGemView& v, Report& report) {
        ReportTapRemovesTarget(report, v, "HiddenGemView.obstacleTap", v.obstacleTap.Get(), "obstacle",
                               v.obstacle.Get());
    });
    // The tutorial reads both lists with the same index, one for the pointer's start and one for
    // its end; a shorter list would leave one end at the origin.
    checks.For<Tutorial>("Tutorial")
        .SameLength("startPositions", &Tutorial::startPositions, "endPositions", &Tutorial::endPositions);
    // Comparing three lists with focusTarget makes all four equal: if it has five entries, the
    // others need five too.
    checks.For<TutorialAR>("TutorialAR")
        .SameLength("focusTarget", &TutorialAR::focusTarget, "highlightedObjects",
                    &TutorialAR::highlightedObjects)
        .SameLength("focusTarget", &TutorialAR::focusTarget, "highlightStrength",
                    &TutorialAR::highlightStrength)
        .SameLength("focusTarget", &TutorialAR::focusTarget, "focusViews", &TutorialAR::focusViews);
}

}  // namespace game
