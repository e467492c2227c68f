#pragma once
// The double main door of the clock tower. Once the symbols lock is solved the frame slides
// out and both wings swing a little ajar; a tap then swings them open, which is reported as
// Action and leads the level to the exit.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class MainDoor15View : public View {
public:
    // Scene data.
    engine::Ref<Touchable> doorsTap;
    engine::Ref<engine::GameObject> doorsContainer;  // the frame, slid along its local x
    engine::Ref<engine::GameObject> doorLeft;        // the wings, hinged about their local x
    engine::Ref<engine::GameObject> doorRight;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    // Called by the level when the lock is solved.
    void PopDoors();
    void EnableDoorTap();
    void OpenDoorsCompletely();

    static constexpr float FrameDelay = 1.75f;
    static constexpr float PopDelay = 3.0f;
    static constexpr float TapDelay = 3.3f;
    static constexpr float PopAngle = 5.0f;
    static constexpr float SwingAngle = 30.0f;
};

}  // namespace game
