#pragma once
// The script of level 1, the foundry (played seventh, "Level7_" in analytics). Three strands
// bring the production line to life: the arm's fuse, the belt's drive shaft and the burners'
// gas; with the press switched on, the line stamps a cast from the ore stones, the cast opens
// the pipe lock, and the lock the main door. The views and the line animate their own steps;
// this script reacts to the views' reports by view, opens the four cut-scenes and leads on to
// the exit.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class ArmFuseBoxView;
class ConveyerLeverCoverView;
class ConveyorController;
class GasBottleInstalledView;
class Interactable;
class LockPuzzleView;
class MainDoor01View;
class PressHeadView;
class SideMachanismView;

class Level1 : public Level {
public:
    // Scene data.
    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<GasBottleInstalledView> gasBottleInstalledView;
    engine::Ref<ArmFuseBoxView> armFuseBoxView;
    engine::Ref<ConveyerLeverCoverView> conveyorLeverView;
    engine::Ref<PressHeadView> pressHeadView;
    engine::Ref<SideMachanismView> sideMechanismView;
    engine::Ref<LockPuzzleView> lockPuzzleView;
    engine::Ref<MainDoor01View> mainDoorView;
    engine::Ref<View> armCutScene;
    engine::Ref<View> conveyorCutSceneView;
    engine::Ref<View> burnersCutScene;
    engine::Ref<View> pressCutSceneView;
    engine::Ref<View> castCollectView;
    engine::Ref<Interactable> exitInteractable;
    glm::vec4 tintColorCache{1.0f};

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;

    // The press lever has snapped; the press has not switched yet.
    void OnPressHandleAction();
    void StartConveyor();
    void SetSkyboxStartColor();
};

}  // namespace game
