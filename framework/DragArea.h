#pragma once
// Turns a drag of the pointer over its collider into a stream of screen deltas for its
// listeners (usually the owning view, which decides what the drag moves or turns). A tap
// without dragging plays a short out-and-back series of Tap deltas along an authored axis
// instead, so the view can show that the object reacts. Every event carries a 3D vector.
#include <glm/glm.hpp>

#include "framework/BaseComponent.h"

namespace game {

class DragArea : public BaseComponent {
public:
    // Scene data.
    float sensitivity = 1.0f;
    float tapReactThreshold = 0.01f;  // delta length (pixels x sensitivity) that counts as movement
    bool tapReact = true;
    glm::vec3 tapReactAxis{0.0f};
    float tapReactSize = 1.0f;
    float tapReactSpeed = 1.0f;  // seconds of each half of the tap reaction

    // Run-time state.
    bool isDragging = false;
    glm::vec3 startPosition{0.0f};  // the pointer in the previous frame of the drag
    glm::vec3 delta{0.0f};          // the last delta sent
    bool moved = false;
    int reactTweenId = -1;
    float lastHaptic = 0.0f;  // game time of the last pulse

    virtual void OnPress();
    virtual void OnRelease();
    // The drag frame; DragSlider adds its own glide after it.
    virtual void DragUpdate();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override { DragUpdate(); }

protected:
    bool PointerOverInterface() const;
    void StartTapReaction();
    void CancelTapReaction();
};

}  // namespace game
