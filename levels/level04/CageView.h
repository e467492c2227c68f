#pragma once
// A wire cage bolted shut: the key turns its top lock off, the bottom pin and then the big pin
// are pulled out, and the cage door swings open on the latch handle, the scroll and a gem.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class DragRotator;
class Slider;
class Touchable;

class CageView : public View {
public:
    // Scene data.
    std::string keyTargetId = "keyTarget";
    std::string keyId = "UsedKey";
    std::string bottomPinId = "Pin02";
    std::string bigPinId = "Pin01";
    std::string cageDoorId = "Cover";
    float bottomPinThreshold = 0.95f;
    float bigPinThreshold = 0.9f;
    float keyInX = 0.236f;  // where the inserted key comes to rest (local X)
    engine::Ref<Touchable> usedKey;
    engine::Ref<Touchable> handle;
    engine::Ref<Touchable> scrollPickup;
    engine::Ref<Touchable> gemPickup;
    engine::Ref<Slider> bottomPin;
    engine::Ref<Slider> bigPin;
    engine::Ref<DragRotator> cageDoor;
    engine::Ref<engine::GameObject> lockLeftPin;
    engine::Ref<engine::GameObject> lockRightPin;
    engine::Ref<engine::GameObject> topLock;
    engine::Ref<engine::Rigidbody> bottomPinRigidbody;
    engine::Ref<engine::Rigidbody> bigPinRigidbody;

    // Run-time state.
    engine::Ref<engine::Rigidbody> topLockRigidbody;
    bool keyInserted = false;
    bool keyTurned = false;
    bool topUnlocked = false;
    bool bottomPinRemoved = false;
    bool bigPinEnabled = false;
    bool bigPinRemoved = false;
    bool doorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void EnableBigPin();

private:
    void InsertKey();
    void TurnKey();
    void DropTopLock();
    void PullBottomPin();
    void TestRestraints();
    void PullBigPin();
    void OpenDoor();
    float ForceScale() const;
};

}  // namespace game
