#pragma once
// One of the hammer puzzle's two buttons: "hit" swings the hammer, any other name switches its
// lane. It acts on the press itself, as a push button does.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class HammerTimingPuzzle;

class ButtonHammerPuzzle : public engine::Component {
public:
    // Scene data.
    engine::Ref<HammerTimingPuzzle> main;
    std::string buttonName;

    // Switches the button's own collider.
    void Enable(bool flag);

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace game
