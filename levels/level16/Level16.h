#pragma once
// The script of the first level played (level id 16, "Level1_" in analytics): a toymaker's
// study with a painting on hooks, a machine with a lever, a wooden doll in a glass cage that
// mechanical wings lift, a desk, a blue window cabinet where the doll is wound, the door's lock
// and the main door. The views animate their own steps; this script reacts to their reports by
// view id, chaining them up to the exit, and starts the tutorial (or, in AR, its AR variant).
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class BlueWindowView;
class DollCageView;
class DoorKnowbView;
class Interactable;
class LeverMechanismView;
class MainDoorView;
class Tutorial;
class TutorialAR;
class TutorialHud;
class WingsCutSceneView;

class Level16 : public Level {
public:
    // Scene data.
    engine::Ref<BlueWindowView> blueWindowView;
    engine::Ref<MainDoorView> mainDoorView;
    engine::Ref<DoorKnowbView> doorKnobView;
    engine::Ref<LeverMechanismView> leverMechanismView;
    engine::Ref<DollCageView> dollCageView;
    engine::Ref<WingsCutSceneView> wingsCutScene;
    engine::Ref<Interactable> exitInteractable;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<TutorialAR> tutorialAr;
    engine::Ref<TutorialHud> tutorialHud;  // the instruction box and pointer the tutorials use
    bool dontShowTutorial = false;

    void Init() override;
    void StartToPlay() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;
    // Going back to placing the room in AR stops the AR tutorial; the next start of play
    // continues it.
    void ResetAR() override;

    // ---- debug shortcuts: reached from tests only (no input, button, key or scene data calls
    // them; they are not registered as named operations)
    // The state right after the door knob is turned.
    void Test();
    // Opens the wings cut-scene after 1 s and starts it.
    void StartWingsCutSceneDebug();
};

}  // namespace game
