#pragma once
// Decoration: a press on its object's collider switches the lights object on or off.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ToggleLights : public engine::Component {
public:
    engine::Ref<engine::GameObject> lights;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace game
