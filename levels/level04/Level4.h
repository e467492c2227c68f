#pragma once
// The script of level 4, the reactor room that closes the second chapter (played eighth,
// "Level8_" in analytics). It knows its views by fixed ids and tells a solved puzzle
// (Complete) from a finished step (Action): the fuse board drops the barrier, the lever opens
// the core, the melted lock opens the main door and the exit.
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace engine {
class GameObject;
}

namespace game {

class MainDoor04View;

class Level4 : public Level {
public:
    // Scene data (the ids may be overridden by the scene).
    int doorLockViewId = 2;
    int fusesPuzzleViewId = 3;
    int coreViewId = 4;
    int barrierCutSceneId = 5;
    int leverViewId = 7;
    int reactorDoorsCutSceneId = 8;
    int doorMeltingCutSceneId = 13;
    int doorLockInteractableId = 2;
    int fusesPuzzleInteractableId = 3;
    int coreInteractableId = 4;
    int leverInteractableId = 5;
    int exitInteractable = 10;
    engine::Ref<MainDoor04View> mainDoorView;
    engine::Ref<engine::GameObject> sphereParticeles;

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;
    void EnableSphereParticles();
};

}  // namespace game
