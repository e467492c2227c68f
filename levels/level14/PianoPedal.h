#pragma once
// One of the piano's six bass pedals: a press toggles it between up and down and raises or
// lowers the bellow it drives.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Bellow;
class PianoMainView;

class PianoPedal : public engine::Component {
public:
    // Scene data.
    engine::Ref<PianoMainView> main;
    engine::Ref<Bellow> bellow;  // the bellow it raises
    bool isPressed = false;      // down; must agree with the authored pose

    // Run-time state.
    bool busy = false;  // ignores presses

    void OnPress();
    void Enable(bool enable);
    void OnPressComplete();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;

    static constexpr float DownAngle = -40.0f;
    static constexpr float PressTime = 0.35f;
};

}  // namespace game
