#pragma once
// The belt's side mechanism: its handle turned opens it, the drive shaft goes in, the handle
// turned back closes it and the belt's cogs start to spin.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class ConveyerLeverCoverView;
class DragRotator;
class IdleRotator;
class Touchable;

class SideMachanismView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> driveShaftTarget;
    engine::Ref<DragRotator> handleRot;
    engine::Ref<engine::GameObject> entireMechanism;
    engine::Ref<engine::GameObject> driveShaft;
    engine::Ref<IdleRotator> bigCog;
    engine::Ref<IdleRotator> smallCog;
    engine::Ref<ConveyerLeverCoverView> conveyerLeverView;

    // Run-time state. The open and closed flags are set as the turn starts: the handle keeps
    // reporting while it eases to its end, and each report must not open or close it again.
    bool mechanismOpen = false;
    bool shaftInstalled = false;
    bool mechanismClosed = false;
    bool driveShaftCollected = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // The handle carries the hint once the shaft is in hand, until the mechanism is closed
    // again: it is turned twice, open before the shaft goes in and shut after.
    void UpdateHints();
    void Reopen();
    void PlayArmSwitch();
    void StartLineSound();

    static constexpr float OpenShare = 0.6f;
    static constexpr float CloseShare = 0.5f;

private:
    void OpenMechanism();
    void PlaceShaft();
    void CloseMechanism();
    void OnClosed();
};

}  // namespace game
