#pragma once
// The script of level 2 (played sixth, "Level6_" in analytics): the generator room. Bricks
// hide the control panel's key and the energy cube puzzle; the cube, the oscilloscope and its
// cable's plug switch on the oscilloscope, whose tuning charges the generator; started, the
// generator zaps the two side coils, whose blow locks free the main door. The views animate
// their own steps; this script wires their reports together.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace engine {
class GameObject;
class LightningBolt;
}  // namespace engine

namespace game {

class BlowLockView;
class ControlPanelLeft;
class ControlPanelLock;
class ControlPanelMain;
class ControlPanelRight;
class DebrisView;
class DoorHandleView;
class EnergyCubeGeneratorView;
class EnergyCubePuzzle;
class FinalActivationCutScene;
class Interactable;
class OsosciloscopePuzzle;

class Level2 : public Level {
public:
    // Scene data.
    engine::Ref<DebrisView> debrisView;
    engine::Ref<EnergyCubePuzzle> energyCubePuzzle;
    engine::Ref<EnergyCubeGeneratorView> energyCubeGeneratorView;
    engine::Ref<ControlPanelLock> controlPanelLockView;
    engine::Ref<ControlPanelMain> controlPanelMainView;
    engine::Ref<ControlPanelLeft> controlPanelLeftVeiw;
    engine::Ref<ControlPanelRight> controlPanelRightVeiw;
    engine::Ref<BlowLockView> blowLock1;
    engine::Ref<BlowLockView> blowLock2;
    engine::Ref<DoorHandleView> doorHandleView;
    engine::Ref<OsosciloscopePuzzle> ososciloscopePuzzle;
    engine::Ref<FinalActivationCutScene> finalCutScene;
    engine::Ref<Interactable> debrisInteractable;
    engine::Ref<Interactable> controlPanelLockInteractable;
    engine::Ref<Interactable> exitInteractable;
    engine::Ref<engine::GameObject> metalRodsMask;
    engine::Ref<engine::GameObject> maskHider;
    std::vector<engine::Ref<engine::LightningBolt>> allLightnings;

    // Run-time state.
    int metalRodsRemoved = 0;

    void Init() override;
    void StartToPlay() override;
    void HandleLevelEvent(EventManager::LevelEventType type, Level* level, const Payload& data) override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;

    void StartRotatorLoop();
    void PopDoors();
};

}  // namespace game
