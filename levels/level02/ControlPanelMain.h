#pragma once
// The main control panel of level 2, behind its lock: the oscilloscope socket, the plug of the
// oscilloscope cable, the two roll shutters' compartments beside it, and the taps that open the
// oscilloscope and the generator from here.
#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class RopeRenderer;
class RopeSolver;
}  // namespace engine

namespace game {

class InventoryItem;
class OsosciloscopePuzzle;
class Touchable;

class ControlPanelMain : public View {
public:
    // Scene data.
    engine::Ref<OsosciloscopePuzzle> ososciloscopePuzzle;
    engine::Ref<Touchable> plugTarget;
    engine::Ref<Touchable> osciloscopeTarget;
    engine::Ref<Touchable> osciloscopePuzzleTap;
    engine::Ref<Touchable> openCubeViewTarget;
    engine::Ref<engine::GameObject> plug;
    engine::Ref<engine::RopeSolver> ropeSolver;
    engine::Ref<engine::RopeRenderer> ropeRenderer;

    // Run-time state.
    int openDoorsCount = 0;
    bool plugConnected = false;

    void Init() override;
    void ActivateARMode() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // A shutter is open; with both open the panel is framed whole.
    void OnSlideDoorsOpen();
    void HidePlug();
    void StopRope();

private:
    void OnInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void ConnectPlug();
    EventSubscription inventoryEvents;
};

}  // namespace game
