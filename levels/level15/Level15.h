#pragma once
// The script of the third level played (level id 15, "Level3_" in analytics): a clock tower.
// Floor flaps and a wooden box hide two gears that set a pendulum going; the pendulum raises a
// folding table with the hammer puzzle, whose crank handle unfolds the propeller on the top
// rotor; the propeller brings out the clock lever, whose cut-scene recolours the room and mends
// the mirror and the symbol ball; the ball opens the symbols lock and the lock the main door.
// The views animate their own steps; this script reacts to their reports by view id.
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class ClockActivationCutScene;
class ClockFaceView;
class HammerTimingPuzzle;
class Interactable;
class MainDoor15View;
class MirrorView;
class PendulumView;
class PuzzlePickupView;
class SymbolsLockPuzzle;
class TableCutSceneView;
class TopRotorView;

class Level15 : public Level {
public:
    // Scene data.
    engine::Ref<PendulumView> pendulumView;
    engine::Ref<HammerTimingPuzzle> hammerPuzzle;
    engine::Ref<MirrorView> mirrorView;
    engine::Ref<SymbolsLockPuzzle> symbolsLockPuzzle;
    engine::Ref<MainDoor15View> mainDoorView;
    engine::Ref<TopRotorView> topRotatorView;
    engine::Ref<ClockFaceView> clockFaceView;
    engine::Ref<PuzzlePickupView> puzzlePickupView;
    engine::Ref<TableCutSceneView> tableCutScene;
    engine::Ref<ClockActivationCutScene> clockCutScene;
    engine::Ref<View> arClockFaceCutScene;  // opened in AR in place of the clock face
    engine::Ref<Interactable> exitInteractable;

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;

    // The camera's normal pace into the clock face again.
    void RestoreClockFaceArriveSensitivity();

    static constexpr float SlowArrive = 2.0f;
    static constexpr float SlowArriveTime = 3.0f;
};

}  // namespace game
