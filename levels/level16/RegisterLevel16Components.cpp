#include "levels/level16/RegisterLevel16Components.h"

#include "engine/assets/SceneChecks.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/physics/ClothSolver.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/BaseComponent.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/ItemPlacement.h"
#include "framework/RegisterContentChecks.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/CutawayWall.h"
#include "levels/level16/DeskView.h"
#include "levels/level16/DollBodyPart.h"
#include "levels/level16/DollCageView.h"
#include "levels/level16/DoorKnowbView.h"
#include "levels/level16/HiddenGemView.h"
#include "levels/level16/Level16.h"
#include "levels/level16/LeverMechanismView.h"
#include "levels/level16/MainDoor16View.h"
#include "levels/level16/PaintingView.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialAR.h"
#include "levels/level16/TutorialHud.h"
#include "levels/level16/WingsController.h"
#include "levels/level16/WingsCutSceneView.h"

namespace game {

void RegisterLevel16Components() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Level16>("Level16")
        .Inherit("Level")
        .Field("blueWindowView", &Level16::blueWindowView)
        .Field("mainDoorView", &Level16::mainDoorView)
        .Field("doorKnobView", &Level16::doorKnobView)
        .Field("leverMechanismView", &Level16::leverMechanismView)
        .Field("dollCageView", &Level16::dollCageView)
        .Field("wingsCutScene", &Level16::wingsCutScene)
        .Field("exitInteractable", &Level16::exitInteractable)
        .Field("tutorial", &Level16::tutorial)
        .Field("tutorialAr", &Level16::tutorialAr)
        .Field("tutorialHud", &Level16::tutorialHud)
        .Field("dontShowTutorial", &Level16::dontShowTutorial)
        .Operation("EnableExitDelayed", &Level16::EnableExitDelayed)
        .Operation("EnableExitInteractable", &Level16::EnableExitInteractable);

    registry.Register<PaintingView>("PaintingView")
        .Inherit("View")
        .Field("gearPickup", &PaintingView::gearPickup)
        .Field("paintingDrag", &PaintingView::paintingDrag)
        .Field("clothSolver", &PaintingView::clothSolver)
        .Field("cloth", &PaintingView::cloth)
        .Field("paintingHooks", &PaintingView::paintingHooks)
        .Field("hookTravelDistance", &PaintingView::hookTravelDistance)
        .Field("keepClothActive", &PaintingView::keepClothActive)
        .Field("currentHook", &PaintingView::currentHook)
        .Field("prevHook", &PaintingView::prevHook)
        .Operation("DisableClothSolver", &PaintingView::DisableClothSolver)
        .Operation("AdjustGravity", &PaintingView::AdjustGravity);

    registry.Register<LeverMechanismView>("LeverMechanismView")
        .Inherit("View")
        .Field("gearTarget", &LeverMechanismView::gearTarget)
        .Field("gear", &LeverMechanismView::gear)
        .Field("gearPlacement", &LeverMechanismView::gearPlacement)
        .Field("gearRot", &LeverMechanismView::gearRot)
        .Field("metalBlocker", &LeverMechanismView::metalBlocker)
        .Field("moveDistance", &LeverMechanismView::moveDistance)
        .Field("leverRot", &LeverMechanismView::leverRot)
        .Field("drawerSlider", &LeverMechanismView::drawerSlider)
        .Field("keyPickup", &LeverMechanismView::keyPickup)
        .Operation("StopRotateSound", &LeverMechanismView::StopRotateSound);

    registry.Register<WingsCutSceneView>("WingsCutSceneView")
        .Inherit("View")
        .Field("wingsContainer", &WingsCutSceneView::wingsContainer)
        .Field("woodenDoll", &WingsCutSceneView::woodenDoll)
        .Operation("StartCutScene", &WingsCutSceneView::StartCutScene)
        .Operation("StartWingsAnim", &WingsCutSceneView::StartWingsAnim)
        .Operation("OnCageLifted", &WingsCutSceneView::OnCageLifted)
        .Operation("PauseWings", &WingsCutSceneView::PauseWings);

    registry.Register<WingsController>("WingsController")
        .Field("loopCounter", &WingsController::loopCounter)
        .Field("wingsStopped", &WingsController::wingsStopped)
        .Operation("PlayWingsSound", &WingsController::PlayWingsSound)
        .Operation("StopWings", &WingsController::StopWings);

    registry.Register<DollCageView>("DollCageView")
        .Inherit("View")
        .Field("keyTarget", &DollCageView::keyTarget)
        .Field("key", &DollCageView::key)
        .Field("keyPlacement", &DollCageView::keyPlacement)
        .Field("keyTap", &DollCageView::keyTap)
        .Field("doorRot", &DollCageView::doorRot)
        .Field("dollPickup", &DollCageView::dollPickup)
        .Field("blueWindowView", &DollCageView::blueWindowView)
        .Field("deskView", &DollCageView::deskView)
        .Operation("EnableDollPickup", &DollCageView::EnableDollPickup);

    registry.Register<DeskView>("DeskView")
        .Inherit("View")
        .Field("drawerSlider", &DeskView::drawerSlider)
        .Field("keyPickup", &DeskView::keyPickup)
        .Field("bookTap", &DeskView::bookTap)
        .Field("latch", &DeskView::latch)
        .Field("coverRot", &DeskView::coverRot)
        .Field("coverRot2", &DeskView::coverRot2)
        .Field("keyPickup2", &DeskView::keyPickup2)
        .Field("kettleCoverTap", &DeskView::kettleCoverTap)
        .Field("kettleCover", &DeskView::kettleCover)
        .Field("gemPickup", &DeskView::gemPickup)
        .Field("gemParticles", &DeskView::gemParticles)
        .Field("inkwellTap", &DeskView::inkwellTap)
        .Field("inkewll", &DeskView::inkewll)
        .Field("throwDirection", &DeskView::throwDirection)
        .Field("torqueDirection", &DeskView::torqueDirection)
        .Field("throwDirection2", &DeskView::throwDirection2)
        .Field("torqueDirection2", &DeskView::torqueDirection2)
        .Operation("EnablePickup", &DeskView::EnablePickup)
        .Operation("EnableCoverRot", &DeskView::EnableCoverRot)
        .Operation("EnableGemPickup", &DeskView::EnableGemPickup);

    registry.Register<DollBodyPart>("DollBodyPart").Field("rotDistance", &DollBodyPart::rotDistance);

    registry.Register<BlueWindowView>("BlueWindowView")
        .Inherit("View")
        .Field("hookRot", &BlueWindowView::hookRot)
        .Field("doorRot", &BlueWindowView::doorRot)
        .Field("dollTarget", &BlueWindowView::dollTarget)
        .Field("doll", &BlueWindowView::doll)
        .Field("dollPlacement", &BlueWindowView::dollPlacement)
        .Field("windingKeyTarget", &BlueWindowView::windingKeyTarget)
        .Field("windingKey", &BlueWindowView::windingKey)
        .Field("keyRot", &BlueWindowView::keyRot)
        .Field("bodyParts", &BlueWindowView::bodyParts)
        .Field("candleFire", &BlueWindowView::candleFire)
        .Field("candleLight", &BlueWindowView::candleLight)
        .Operation("PopDoor", &BlueWindowView::PopDoor)
        .Operation("CheckHookState", &BlueWindowView::CheckHookState)
        .Operation("StopCandleFire", &BlueWindowView::StopCandleFire);

    registry.Register<DoorKnowbView>("DoorKnowbView")
        .Inherit("View")
        .Field("knobRot", &DoorKnowbView::knobRot)
        .Field("doorKnob", &DoorKnowbView::doorKnob)
        .Field("handles", &DoorKnowbView::handles)
        .Field("handlesContainer", &DoorKnowbView::handlesContainer)
        .Operation("ShowDoorKnob", &DoorKnowbView::ShowDoorKnob)
        .Operation("EnableKnobRot", &DoorKnowbView::EnableKnobRot);

    registry.Register<MainDoor16View>("MainDoor16View")
        .Inherit("View")
        .Field("doorTap", &MainDoor16View::doorTap)
        .Field("door", &MainDoor16View::door)
        .Operation("PopDoor", &MainDoor16View::PopDoor)
        .Operation("EnableDoorTap", &MainDoor16View::EnableDoorTap);

    registry.Register<HiddenGemView>("HiddenGemView")
        .Inherit("View")
        .Field("obstacleTap", &HiddenGemView::obstacleTap)
        .Field("obstacle", &HiddenGemView::obstacle)
        .Field("gemPickup", &HiddenGemView::gemPickup)
        .Field("throwDirection", &HiddenGemView::throwDirection)
        .Operation("EnableGemPickup", &HiddenGemView::EnableGemPickup);

    registry.Register<Tutorial>("Tutorial")
        .Field("paintingInteractable", &Tutorial::paintingInteractable)
        .Field("machineInteractable", &Tutorial::machineInteractable)
        .Field("paintingDrag", &Tutorial::paintingDrag)
        .Field("gearPickup", &Tutorial::gearPickup)
        .Field("gearTarget", &Tutorial::gearTarget)
        .Field("windingKeyPickup", &Tutorial::windingKeyPickup)
        .Field("dollTarget", &Tutorial::dollTarget)
        .Field("windingKeyTarget", &Tutorial::windingKeyTarget)
        .Field("gearRot", &Tutorial::gearRot)
        .Field("leverRot", &Tutorial::leverRot)
        .Field("startPositions", &Tutorial::startPositions)
        .Field("endPositions", &Tutorial::endPositions)
        .Operation("Focus", &Tutorial::Focus)
        .Operation("FinishStep", &Tutorial::FinishStep);

    registry.Register<TutorialAR>("TutorialAR")
        .Field("viewThreshold", &TutorialAR::viewThreshold)
        .Field("focusTarget", &TutorialAR::focusTarget)
        .Field("highlightedObjects", &TutorialAR::highlightedObjects)
        .Field("highlightStrength", &TutorialAR::highlightStrength)
        .Field("focusViews", &TutorialAR::focusViews)
        .Field("paintingDrag", &TutorialAR::paintingDrag)
        .Field("gearPickup", &TutorialAR::gearPickup)
        .Field("gearTarget", &TutorialAR::gearTarget)
        .Field("dollTarget", &TutorialAR::dollTarget)
        .Field("windingKeyPickup", &TutorialAR::windingKeyPickup)
        .Field("windingKeyTarget", &TutorialAR::windingKeyTarget)
        .Field("openDoorTap", &TutorialAR::openDoorTap)
        .Field("gearRot", &TutorialAR::gearRot)
        .Field("doorLockRotator", &TutorialAR::doorLockRotator)
        .Field("paintingView", &TutorialAR::paintingView)
        .Operation("FocusComponent", &TutorialAR::FocusComponent)
        .Operation("FinishStep", &TutorialAR::FinishStep)
        .Operation("OnClothSolverRefreshed", &TutorialAR::OnClothSolverRefreshed);

    registry.Register<TutorialHud>("TutorialHud")
        .Field("backButtonPosition", &TutorialHud::backButtonPosition)
        .Field("inventoryPosition", &TutorialHud::inventoryPosition);

    registry.Register<CutawayWall>("CutawayWall")
        .Field("inward", &CutawayWall::inward)
        .Field("attached", &CutawayWall::attached);

    RegisterLevel16Checks();
}

void RegisterLevel16Checks() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::SceneChecks& checks = engine::SceneChecks::Instance();
    using Report = engine::SceneCheckReport;
    // The taps whose handlers throw or move an object of the view.
    checks.For<DeskView>("DeskView").Check([](const DeskView& v, Report& report) {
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
    checks.For<MainDoor16View>("MainDoor16View").Check([](const MainDoor16View& v, Report& report) {
        ReportTapRemovesTarget(report, v, "MainDoor16View.doorTap", v.doorTap.Get(), "door", v.door.Get());
    });
    checks.For<Tutorial>("Tutorial")
        .SameLength("startPositions", &Tutorial::startPositions, "endPositions", &Tutorial::endPositions);
    checks.For<TutorialAR>("TutorialAR")
        .SameLength("focusTarget", &TutorialAR::focusTarget, "highlightedObjects",
                    &TutorialAR::highlightedObjects)
        .SameLength("focusTarget", &TutorialAR::focusTarget, "highlightStrength",
                    &TutorialAR::highlightStrength)
        .SameLength("focusTarget", &TutorialAR::focusTarget, "focusViews", &TutorialAR::focusViews);
}

}  // namespace game
