#pragma once
// The arrows' magazine in the deck. Once the winch is wound a control pops out; turning it
// half way either way opens the magazine, the arrows go in, and the view reports so that the
// level loads the crossbow. Two taps here lead on to the fish.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Touchable;

class ArrowsSlotView : public View {
public:
    // Scene data.
    engine::Ref<engine::GameObject> slotControl;  // pops out of the deck
    engine::Ref<DragRotator> controlRotator;      // the control's turning part
    engine::Ref<engine::GameObject> slot;         // the magazine drum, turning with the control
    engine::Ref<Touchable> arrowsTarget;
    engine::Ref<engine::GameObject> usedArrows;  // the arrows as inserted
    engine::Ref<engine::GameObject> slotCylinder;
    engine::Ref<Touchable> fishShortcut1;
    engine::Ref<Touchable> fishShortcut2;

    // Run-time state.
    bool slotOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level once the winch is wound.
    void PopControl();
    void EnableControl();
    void OnSlotOpen();
    void ArrowsPlaced();
    void ReEnableShortcuts();

    void Update() override;

    static constexpr float ControlOutX = -0.741f;
    static constexpr float CylinderOutX = -0.634f;
    static constexpr float ShortcutPause = 5.0f;

private:
    void InsertArrows();
    void EnableShortcuts(bool flag);
};

}  // namespace game
