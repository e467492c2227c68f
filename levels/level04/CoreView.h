#pragma once
// The reactor core behind its lightning barrier and armoured doors. The barrier falls a little
// after the fuse board is solved, the doors open a little after the lever engages, and the
// player lifts the glowing core out with the pliers, which gives the pliers holding the core.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class LightningBolt;
class ParticleSystem;
}  // namespace engine

namespace game {

class Touchable;

class CoreView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> pinchTarget;
    std::string pinchTargetId = "pinchTarget";
    std::string pinchStoneItem = "Pinch204";
    int fusesPuzzleViewId = 3;
    int leverViewId = 7;
    std::vector<engine::Ref<engine::GameObject>> doors;
    engine::Ref<engine::GameObject> core;
    engine::Ref<engine::GameObject> usedPinch;
    engine::Ref<engine::GameObject> pinchLeft;
    engine::Ref<engine::GameObject> pinchRight;
    std::vector<engine::Ref<engine::LightningBolt>> coreLightnings;
    engine::Ref<engine::ParticleSystem> electroCharge;
    engine::Ref<engine::ParticleSystem> coreSparks;
    float floatY = 3.935f;  // the top of the core's float (local Y)
    float reachX = -1.93f;  // where the pliers reach in to grip the core (local X)

    // Run-time state.
    bool barrierDown = false;
    bool doorsOpen = false;
    bool coreTaken = false;

    void Init() override;
    void ActivateARMode() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void LowerBarrier();
    void OpenDoors();
    void ShakeCamera();
    void TakeCore();

private:
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data);
    void CoreGripped();
    void PliersBack();
    EventSubscription viewEvents;
};

}  // namespace game
