#pragma once
// A perspective camera looking along its object's +z (left-handed, y up). It projects onto
// the current screen (Screen::Current(), render pixels, origin bottom left, y up). Depth in
// every conversion is view-space z: the distance along the camera's forward axis, not along
// the ray. View-pose objects carry cameras too; they are switched off and only read.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// What a camera draws before the scene: its clear colour, or the scene's sky.
enum class CameraClearFlags { SolidColor, Skybox };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;   // draw order among cameras: lower first
    bool isMain = false;  // the scene's main camera (so is one tagged MainCamera)
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // A camera with a target texture draws into that named picture, not onto the screen, every
    // frame while it is enabled; a material showing the name ("_MainTex" or "_EmissionMap")
    // shows the picture. Switched off, it keeps its last picture.
    std::string targetTexture;
    int targetWidth = 256;  // pixels of the target texture
    int targetHeight = 256;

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
    // The same for a picture of another shape (a target texture's).
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Draws into a target texture this frame: enabled on an active object and naming one.
    bool rendersToTexture() const { return isActiveAndEnabled() && !targetTexture.empty(); }
    // The frame (Time::frameCount) this camera last drew its target texture; 0 for never.
    uint64_t lastRenderedFrame() const { return renderedFrame; }
    void MarkRendered(uint64_t frame) { renderedFrame = frame; }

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
    // A target camera draws every frame it is enabled, headless too, so its last frame shows.
    void LateUpdate() override;
    // Enabled cameras on active objects are kept in a short list, so finding the main camera
    // (asked many times a frame) looks at those few instead of searching the scene.
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    bool IsMainCandidate() const;

    uint64_t renderedFrame = 0;
};

}  // namespace engine
