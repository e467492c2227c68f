#pragma once
// The clock face. When the propeller starts, the level opens it as a short cut-scene while a
// lever rises out of the clock; pulling the lever past two thirds reports Action and starts the
// clock's own cut-scene.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;

class ClockFaceView : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> handleRot;  // pulled towards its maxAngle
    engine::Ref<engine::GameObject> handle;
    engine::Ref<engine::GameObject> hiddenPos;  // where the lever waits inside the clock

    // Run-time state.
    glm::vec3 handlePosCache{0.0f};
    bool handlePulled = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    // Called by the level when the propeller has started.
    void ShowHandle();
    void OnHandleShown();

    static constexpr float PullShare = 0.65f;
    static constexpr float RiseDelay = 2.0f;
    static constexpr float RiseTime = 1.0f;
};

}  // namespace game
