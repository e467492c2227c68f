#pragma once
// Moves an object freely in its parent's space, inside a box of allowed local positions,
// following the pointer with smoothing. It reports Update in every frame of its life, moving
// or not, so its listeners can read where it is. The box corners may be authored in either
// order per axis.
#include <glm/glm.hpp>
#include <string>

#include "framework/BaseComponent.h"

namespace game {

class Draggable : public BaseComponent {
public:
    // Scene data.
    glm::vec3 restrictionsMin{0.0f};
    glm::vec3 restrictionsMax{0.0f};
    float easing = 0.1f;  // seconds of the follow's smoothing
    std::string stopSound;

    // Run-time state (local positions).
    glm::vec3 targetPosition{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 screenPoint{0.0f};
    bool dragging = false;

    void Init() override;
    // Switching it off ends a drag without Stop.
    void OnEnabled(bool flag) override;

    virtual void OnPress();
    virtual void OnRelease();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;

private:
    // The pointer at the press depth, in the parent's space.
    glm::vec3 PointerPoint() const;
};

}  // namespace game
