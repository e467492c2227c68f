#pragma once
// The heavy lock on the reactor room's main door and the melting tub beside it. A latch
// handle frees the wheel, the wheel opens the hatch over the tub, the tub comes down, the
// reactor core and the corrosive liquid go in (either first), the core melts, and pushing the
// tub back up pours the mixture over the lock, which melts through and falls off.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class Collider;
class Dissolve;
class GameObject;
class MeshDistortion;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class DragRotator;
class InventoryItem;
class Rotator;
class Touchable;

class DoorLockView : public View {
public:
    // Scene data.
    std::string handleTargetId = "handleTarget";
    engine::Ref<engine::GameObject> handlePart;
    engine::Ref<Rotator> handle;
    engine::Ref<engine::GameObject> leftLeverLock;
    engine::Ref<engine::GameObject> rightLeverLock;
    engine::Ref<engine::GameObject> lever;
    engine::Ref<Rotator> wheel;
    float wheelThreshold = 220.0f;
    engine::Ref<engine::GameObject> lockDoor;
    engine::Ref<DragRotator> slot;
    engine::Ref<Touchable> coreTarget;
    engine::Ref<Touchable> liquidTarget;
    std::string pinchStoneItem = "Pinch204";
    std::string handleLiquidItem = "Handle204";
    engine::Ref<engine::GameObject> usedCorePinch;
    engine::Ref<engine::GameObject> pinchLeft;
    engine::Ref<engine::GameObject> pinchRight;
    engine::Ref<engine::GameObject> core;
    engine::Ref<engine::GameObject> usedCuvette;
    engine::Ref<engine::GameObject> liquidCuvette;
    engine::Ref<engine::GameObject> liquidDoor;
    engine::Ref<engine::ParticleSystem> pouringEffect;
    engine::Ref<engine::ParticleSystem> coreSmoke;
    std::vector<engine::Ref<engine::GameObject>> corrodedElements;
    std::vector<engine::Ref<engine::GameObject>> partsToHide;
    std::vector<engine::Ref<engine::GameObject>> partsToDissolve;
    engine::Ref<engine::GameObject> metalLock;
    glm::vec3 throwDirection{0.0f};
    engine::Ref<engine::Collider> entireCoverCollider;
    engine::Ref<engine::MeshDistortion> meltEffect;
    // Where the moving parts go, in their parents' spaces.
    float handleStartX = 0.3f;
    glm::vec3 pinchInPosition{2.035f, 4.084f, -0.489f};
    glm::vec3 coreInTubPosition{0.198f, -0.017f, 0.002f};
    glm::vec3 liquidFullScale{0.69f, 0.69f, 0.08f};
    float liquidFullZ = 0.01f;
    float pourEffectY = 4.435f;
    glm::vec3 cuvetteLiquidEmptyScale{0.0515f, 0.0087f, 0.002245948f};
    glm::vec3 cuvetteLiquidEmptyPosition{-0.004f, 0.022f, 0.00063f};
    float meltedCoreScaleZ = 0.1203f;

    // Run-time state.
    std::vector<engine::Ref<engine::Dissolve>> dissolveMaterials;
    engine::Ref<engine::Rigidbody> lockRigidbody;
    bool corePlaced = false;
    bool liquidPoured = false;
    bool coreMelted = false;
    bool slotBusy = false;
    bool tubLowered = false;
    bool tubRaised = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void DissolveElements();

    void EnableWheel();
    void OpenLock();
    void EnableSlot();
    void StartPour();
    void StopPour();
    void StopInsertSound();
    void CoreIntoTub();
    void MeltDoor();
    void HideMeltedParts();
    void DropLock();
    void ShakeCamera();

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void InsertHandle();
    void ReleaseLever();
    void InsertCore();
    void InsertLiquid();
    void CoreIn();
    void LiquidIn();
    void MeltCore();
    void RaiseTub();
    void LowerTub();
    bool TubDown() const;
    glm::vec3 handleRest{0.0f};
    bool handleInserted = false;
    bool leverReleased = false;
    bool wheelTurned = false;
    EventSubscription inventoryEvents;
};

}  // namespace game
