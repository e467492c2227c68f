#pragma once
// The left shutter of the control panel: it rolls open toward its rotator's maximum, and behind
// it the compartment takes the oscilloscope, which completes one of the oscilloscope puzzle's
// three parts.
#include "levels/level02/ControlPanelShutter.h"

namespace game {

class OsosciloscopePuzzle;
class Touchable;

class ControlPanelLeft : public ControlPanelShutter {
public:
    // Scene data.
    engine::Ref<OsosciloscopePuzzle> ososciloscopePuzzle;
    engine::Ref<Touchable> ososciloscopeTarget;
    engine::Ref<engine::GameObject> ososciloscope;  // as placed in the compartment

    // Run-time state.
    bool ososciloscopePlaced = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void PlaceOsosciloscope();
    void OnOsosciloscopePlaced();

protected:
    float Side() const override { return 1.0f; }
    const char* OpenSound() const override { return "LVL2_certainsleft"; }
    const std::string& OpenEvent() const override;
    void OnDoorsOpen() override;

private:
    glm::vec3 placedPosition{0.0f};
};

}  // namespace game
