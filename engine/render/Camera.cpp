#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/SceneQuery.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Planes a projection can use even when the data gives none (OnLoaded warns about those).
float SafeNear(float nearPlane) { return nearPlane > 0.0f ? nearPlane : 0.01f; }
float SafeFar(float nearPlane, float farPlane) { return farPlane > nearPlane ? farPlane : nearPlane + 1.0f; }

// A divide by exactly zero depth would give infinities; such a point counts as behind.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Camera* Camera::main() {
    return FindFirstActiveComponent<Camera>([](const Camera& camera) { return camera.IsMainCandidate(); });
}

bool Camera::IsMainCandidate() const {
    return isActiveAndEnabled() && (isMain || gameObject().tag == MainCameraTag);
}

int Camera::pixelWidth() const { return Screen::Current().width(); }
int Camera::pixelHeight() const { return Screen::Current().height(); }
float Camera::aspect() const { return Screen::Current().aspect(); }

glm::mat4 Camera::CameraToWorldMatrix() const {
    return TRS(transform().position(), transform().rotation(), glm::vec3(1.0f));
}

glm::mat4 Camera::ViewMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

glm::mat4 Camera::ProjectionMatrix() const { return ProjectionMatrix(aspect()); }

glm::mat4 Camera::ProjectionMatrix(float pictureAspect) const {
    const float nearPlane = SafeNear(nearClipPlane);
    if (!(pictureAspect > 0.0f) || !std::isfinite(pictureAspect)) pictureAspect = 1.0f;
    return PerspectiveLH(fieldOfView, pictureAspect, nearPlane, SafeFar(nearPlane, farClipPlane));
}

void Camera::LateUpdate() {
    if (rendersToTexture()) renderedFrame = Time::Current().frameCount;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    float w = clip.w;  // equals the view depth for this projection
    if (w > -kMinDepth && w < kMinDepth) w = w > 0.0f ? kMinDepth : -kMinDepth;
    const float ndcX = clip.x / w;
    const float ndcY = clip.y / w;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 screen = WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(float x, float y, float viewDepth) const {
    const float tanHalf = std::tan(fieldOfView * 0.5f * Deg2Rad);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const glm::vec3 view{(2.0f * x / w - 1.0f) * viewDepth * tanHalf * (w / h),
                         (2.0f * y / h - 1.0f) * viewDepth * tanHalf, viewDepth};
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return ScreenToWorldPoint(viewport.x * static_cast<float>(pixelWidth()),
                              viewport.y * static_cast<float>(pixelHeight()), viewport.z);
}

Ray Camera::ScreenPointToRay(float x, float y) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint(x, y, SafeNear(nearClipPlane));
    // Aimed from the eye, not from the near point, so a near plane beyond depth 1 still looks forward.
    ray.direction = NormalizeSafe(ScreenToWorldPoint(x, y, 1.0f) - transform().position());
    return ray;
}

void Camera::OnLoaded() {
    const std::string where = "Camera on " + gameObject().Path() + ": ";
    if (!(nearClipPlane > 0.0f))
        Log::Warning(where + "near clip plane must be above 0, got " + std::to_string(nearClipPlane));
    if (!(farClipPlane > nearClipPlane))
        Log::Warning(where + "far clip plane must lie beyond the near one, got " +
                     std::to_string(farClipPlane));
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
        Log::Warning(where + "field of view must lie between 0 and 180 degrees, got " +
                     std::to_string(fieldOfView));
    if (!targetTexture.empty() &&
        (targetWidth <= 0 || targetHeight <= 0 || targetWidth > 4096 || targetHeight > 4096)) {
        Log::Warning(where + "target texture size must lie between 1 and 4096, got " +
                     std::to_string(targetWidth) + "x" + std::to_string(targetHeight) + "; 256x256 is used");
        targetWidth = targetHeight = 256;
    }
}

}  // namespace engine
