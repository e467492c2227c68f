#pragma once
// A perspective camera looking along its object's +z (left-handed, y up). It projects onto
// the current screen (Screen::Current(), render pixels, origin bottom left, y up). Depth in
// every conversion is view-space z: the distance along the camera's forward axis, not along
// the ray. View-pose objects carry cameras too; they are switched off and only read.
#include <glm/glm.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;   // draw order among cameras: lower first
    bool isMain = false;  // the scene's main camera (so is one tagged MainCamera)
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};

    static constexpr const char* MainCameraTag = "MainCamera";

    // The enabled main camera on an active object: the first in hierarchy order (persistent
    // objects first, then the active scene) flagged isMain or tagged MainCamera; null if none.
    static Camera* main();

    // Screen in render pixels and its width / height.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World -> camera space (no scale: a scaled parent does not distort the view).
    glm::mat4 ViewMatrix() const;
    glm::mat4 CameraToWorldMatrix() const;
    // Left-handed perspective, GL clip depth -1..1.
    glm::mat4 ProjectionMatrix() const;

    // (x px, y px, depth). A point behind the camera (depth <= 0) comes out mirrored through
    // the screen centre, as the perspective divide leaves it; callers that care check the depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The screen point divided by the screen size (0..1 across the screen), z the depth.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at view depth `depth` under the screen point (x, y).
    glm::vec3 ScreenToWorldPoint(float x, float y, float depth) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const {
        return ScreenToWorldPoint(screen.x, screen.y, screen.z);
    }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point, unit direction.
    Ray ScreenPointToRay(float x, float y) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(screen.x, screen.y); }

    // Warns about planes and angles no projection can use.
    void OnLoaded() override;

private:
    bool IsMainCandidate() const;
};

}  // namespace engine
