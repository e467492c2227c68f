#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/SceneQuery.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Planes a projection can use even when the data gives none (OnLoaded warns about those).
float SafeNear(float nearPlane) { return nearPlane > 0.0f ? nearPlane : 0.01f; }
float SafeFar(float nearPlane, float farPlane) { return farPlane > nearPlane ? farPlane : nearPlane + 1.0f; }

// A divide by exactly zero depth would give infinities; such a point counts as behind.
constexpr float kMinDepth = 1e-6f;

}  // namespace

namespace {

// The cameras that are enabled on active objects, in the order they became so.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Where an object stands in hierarchy order: persistent objects first, then the active scene,
// then the indices from the root down (the component's own index last). Empty when the object
// is in neither scene of the current world.
std::vector<int> HierarchyKey(const Camera& camera, const World& world) {
    std::vector<int> key;
    const GameObject* object = &camera.gameObject();
    const auto& components = object->components();
    // An object's own components come before its children: their place sorts below any index.
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &camera)
            key.push_back(std::numeric_limits<int>::min() + static_cast<int>(i));
    for (const GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        key.push_back(o->transform().GetSiblingIndex());
    Scene* scene = object->scene();
    World& w = const_cast<World&>(world);
    if (scene == &w.scenes.persistentScene())
        key.push_back(0);
    else if (scene && scene == w.scenes.activeScene())
        key.push_back(1);
    else
        return {};
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    Camera* found = nullptr;
    std::vector<int> foundKey;
    for (Camera* camera : EnabledCameras()) {
        if (!camera->IsMainCandidate()) continue;
        std::vector<int> key = HierarchyKey(*camera, *world);
        if (key.empty()) continue;  // another world's camera
        if (!found || key < foundKey) {
            found = camera;
            foundKey = std::move(key);
        }
    }
    return found;
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera::~Camera() { std::erase(EnabledCameras(), this); }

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
