#pragma once
// A side coil of level 2: its lever extends the coil's rod; once the generator runs, the
// extended rod draws a zap that strikes the coil's blow lock on the main door.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class LightningBolt;
}  // namespace engine

namespace game {

class BlowLockView;
class DragRotator;
class FinalActivationCutScene;

class SideCoilView : public View {
public:
    // Scene data.
    engine::Ref<FinalActivationCutScene> finalCutScene;
    engine::Ref<View> zapView;
    engine::Ref<View> zapViewInner;
    engine::Ref<View> zapCutScene;
    engine::Ref<BlowLockView> blowLockView;
    engine::Ref<DragRotator> leverRot;
    engine::Ref<engine::GameObject> coil;
    engine::Ref<engine::LightningBolt> zapLightning;
    engine::Ref<engine::LightningBolt> blowLockLightning;
    std::string coilSide;  // "left" for the left coil
    int coilId = 0;        // 0 extends at the lever's negative end, 1 at its positive end

    // Run-time state.
    bool rodExtended = false;
    bool coilZapped = false;
    bool zapPending = false;  // extended during the activation: its own zap follows shortly
    bool extendOnTap = false;

    void ActivateARMode() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnRodExtended();
    // Zaps the coil once; later calls do nothing.
    void ZapCoil();
    void StrikeLock();
    void ZapComplete();

    static constexpr float ExtendShare = 0.4f;
};

}  // namespace game
