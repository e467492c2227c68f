#pragma once
// Moves an object along a network of straight rails: the object follows the pointer but is
// pulled onto the nearest rail within reach (`threshold`), crosses between rails where they
// meet, and on release can snap to the nearest rail end, reporting which (rail index x 100,
// plus 1 for the end). A tap without dragging nudges it along its rail and back. The owning
// view hands it the rails (SetLines) or they are authored on it, and places it with PutOnLine.
//
// Two habits to know when authoring: its press does not ask whether the pointer is over the
// interface (the collider switch alone decides), and a release snap with no rail in reach
// still sends Snap with the previous snapPoint.
#include <glm/glm.hpp>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/Line.h"

namespace game {

class DragObject : public BaseComponent {
public:
    // Scene data.
    std::vector<Line> lines;
    float easing = 0.1f;  // seconds of the follow's smoothing
    float threshold = 0.2f;
    float stopThreshold = 0.0001f;
    bool snap = true;
    bool reactOnTap = false;

    // Run-time state (world positions).
    glm::vec3 targetPosition{0.0f};
    glm::vec3 velocity{0.0f};
    int snapPoint = 0;
    glm::vec3 screenPoint{0.0f};
    glm::vec3 offset{0.0f};
    bool dragging = false;
    bool moving = false;
    bool moved = false;
    bool reacting = false;
    bool inited = false;
    glm::vec3 tapStartPosition{0.0f};
    glm::vec3 tapEndPosition{0.0f};

    // The rail the object was last pulled onto, or null.
    const Line* closestLine() const;
    int closestLineIndex() const { return closestIndex; }

    void Init() override;
    void SetLines(std::vector<Line> newLines);
    void PutOnLine(int line, bool onEnd);
    void SetAtPosition(const glm::vec3& position);

    virtual void OnPress();
    virtual void OnRelease();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;

    // Seconds of the nudge: out for half of it, back by the end.
    static constexpr float nudgeTime = 0.2f;

private:
    glm::vec3 PointerPointAt(float depth) const;
    void EvaluateActiveLines(const glm::vec3& position);
    glm::vec3 PullOntoLine(const glm::vec3& wanted);
    void DoSnap();
    void Nudge();

    int closestIndex = -1;
};

}  // namespace game
