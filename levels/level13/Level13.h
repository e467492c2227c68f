#pragma once
// The script of the fourth level played (level id 13, "Level4_" in analytics): a ship in an
// aquarium. The deck hatch leads to the winch, the winch to the arrows' magazine, the arrows
// and two rings (the fish wheels open their sockets) to the crossbow and the kraken, the kraken
// to the maze inside the ship, the maze to the shell, and the shell to the door's lock. The
// views animate their own steps; this script reacts to their reports, runs the cut-scenes
// with their timed follow-ups, opens the main door itself through a room target, and keeps
// the aquarium running until the door opens.
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class ArrowsControlsView;
class ArrowsSlotView;
class DoorLockView13;
class FishView;
class Interactable;
class MechanismBarrelView;
class MechanismView;
class ShipInnerView;
class ShipView;

class Level13 : public Level {
public:
    // Scene data.
    engine::Ref<MechanismBarrelView> mechanismBarrelView;
    engine::Ref<MechanismView> mechanismView;
    engine::Ref<ArrowsSlotView> arrowsSlotView;
    engine::Ref<ArrowsControlsView> arrowsControlsView;
    engine::Ref<FishView> fishBigWheelView;
    engine::Ref<FishView> fishSmallWheelView;
    engine::Ref<ShipView> shipView;
    engine::Ref<ShipInnerView> shipInnerView;
    engine::Ref<DoorLockView13> doorLockview;
    engine::Ref<Interactable> openDoorInteractable;  // reaction Action: opens the door
    engine::Ref<Interactable> exitInteractable;
    engine::Ref<View> bigWheelCutScene;
    engine::Ref<View> smallWheelCutScene;
    engine::Ref<View> krakenCutScene;
    engine::Ref<engine::GameObject> door;  // the main door leaf, hinged about its local z

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void OnInteractableAction(int interactableId) override;
    void PopDoorOnUnlock() override;
    void EnableExitInteractable() override;

    void ToggleAguariumLoop(bool playLoop);
    void WheelShake();
    void LoadArrows();
    void OpenLeftSlot();
    void OpenRightSlot();
    void DoorUnlocked();
    // The lock's report 1.25 s on: the door turns ajar, then its room target comes on.
    void UnlockDoor();

    // ---- debug shortcut: reached from tests only (no input, button, key or scene data calls it;
    // it is not registered as a named operation). Opens the kraken's cut-scene at once.
    void Test();

    static constexpr const char* AquariumLoop = "LVL13_aquarium_work_lp";
    static constexpr float AquariumVolume = 0.5f;
    static constexpr float DoorUnlockDelay = 1.25f;
    static constexpr float DoorUnlockTurn = -30.0f;
    static constexpr float DoorOpenTurn = -60.0f;

private:
    void OpenCutSceneWithSlot(const View* cutScene, void (Level13::*openSlot)(), const char* slotName);
};

}  // namespace game
