/*
 * Ties the platform's AR session to the game's AR camera and its light. Init finds out whether a
 * session is supported and hides the camera object; after that the session (sessionStarted) and
 * the placed level (state, level) are tracked separately, so stopping one leaves the other as it
 * was. While frames arrive, FollowFrame copies the device's pose, lens and light estimate onto the
 * scene objects. The level-complete transition event leads back to StopLevel.
 */
#include "core/AR.h"

#include <cmath>

#include "core/CoreRegistrations.h"
#include "core/WorldService.h"
#include "engine/math/Math.h"
#include "engine/platform/ArSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

namespace {
// The transition type of a level's completion cover, as the system events carry it.
constexpr int LevelCompleteTransition = 1;
}  // namespace

void AR::Init() {
    instance = this;
    // The service may be missing; isSupported is then false, which makes StartSession return at
    // once.
    engine::ArSession* session = WorldService<engine::ArSession>();
    isSupported = session && session->IsSupported();
    state = -1;
    // A camera set by the scene data wins; otherwise it is looked up on the camera object.
    if (!m_camera)
        if (engine::GameObject* object = cameraObject.Get())
            m_camera = engine::Ref<engine::Camera>(object->GetComponent<engine::Camera>());
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(false);
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &AR::HandleSystemEvent);
}

AR::Configuration AR::SessionConfiguration() const {
    // Filled by position, so the order must match the fields of Configuration; all four are bools,
    // and a swap would still compile.
    return {planeDetection, getPointCloud, enableLightEstimation, enableAutoFocus};
}

void AR::StartSession() {
    if (sessionStarted || !isSupported) return;
    engine::ArSession* session = WorldService<engine::ArSession>();
    if (!session) return;
    engine::ArConfig config;
    const Configuration wanted = SessionConfiguration();
    config.horizontalPlaneDetection = wanted.horizontalPlaneDetection;
    config.pointCloud = wanted.pointCloud;
    config.lightEstimation = wanted.lightEstimation;
    config.autoFocus = wanted.autoFocus;
    session->Run(config);
    sessionStarted = true;
}

void AR::StopSession() {
    if (!sessionStarted) return;
    // The flag is cleared even when the service is gone, so a later StartSession is not blocked.
    if (engine::ArSession* session = WorldService<engine::ArSession>()) session->Pause();
    sessionStarted = false;
}

void AR::StartLevel(engine::Object* placedLevel) {
    level = engine::Ref<engine::Object>(placedLevel);
    state = 0;
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(true);
}

void AR::StopLevel() {
    state = -1;
    level.Reset();
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(false);
}

// A null light just clears the reference: FollowFrame stops driving the old light, which keeps its
// parent and its shadow setting.
void AR::SetLight(engine::Light* light) {
    flashlight = engine::Ref<engine::Light>(light);
    if (!light) return;
    if (engine::GameObject* camera = cameraObject.Get())
        light->transform().SetParent(&camera->transform(), false);
    light->shadows = false;
}

void AR::FollowFrame(const engine::ArFrame& frame) {
    if (engine::GameObject* camera = cameraObject.Get()) {
        camera->transform().SetLocalPosition(frame.camera.position);
        camera->transform().SetLocalRotation(frame.camera.rotation);
    }
    // The camera draws what the device's lens sees: the session's vertical field of view (a
    // symmetric frustum, as the sessions give).
    if (engine::Camera* lens = m_camera.Get()) {
        // This matrix entry is 1 / tan(fov / 2), so the angle comes back through atan: a value of
        // 1 gives 90 degrees, 1.732 about 60. Zero, negative or non-finite values leave the last
        // field of view in place.
        const float focal = frame.projection[1][1];
        if (std::isfinite(focal) && focal > 0.0f)
            lens->fieldOfView = 2.0f * std::atan(1.0f / focal) * engine::Rad2Deg;
    }
    // Without an ambient estimate the light keeps its last values; an estimate of 400 sets the
    // intensity to 0.5.
    if (engine::Light* light = flashlight.Get(); light && frame.light.ambient) {
        light->intensity = frame.light.ambientIntensity / LightIntensityNorm;
        light->colorTemperature = frame.light.ambientColorTemperature;
    }
}

void AR::HandleSystemEvent(EventManager::SystemEventType type, const Payload& data) {
    // The payload's type is checked before As<int>, because system events can carry other data.
    if (type != EventManager::SystemEventType::TransitionInComplete || !data.Is<int>()) return;
    // A level completed outside AR has state -1 and passes through untouched.
    if (data.As<int>() == LevelCompleteTransition && state >= 0) StopLevel();
}

// Repeats the check in OnDestroy because a component that never became active gets no OnDestroy.
// The comparison keeps a newer AR's registration intact.
AR::~AR() {
    if (instance == this) instance = nullptr;
}

void AR::OnDestroy() {
    if (instance == this) instance = nullptr;
    systemEvents.Release();
}

// ---- registration ------------------------------------------------------------------------

void RegisterAR() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // These strings are the names the scene files use. The session flag, state, level and
    // flashlight are left out because they are set at run time.
    registry.Register<AR>("AR")
        .Field("cameraObject", &AR::cameraObject)
        .Field("m_camera", &AR::m_camera)
        .Field("planeDetection", &AR::planeDetection)
        .Field("getPointCloud", &AR::getPointCloud)
        .Field("enableLightEstimation", &AR::enableLightEstimation)
        .Field("enableAutoFocus", &AR::enableAutoFocus)
        .Field("maxRayDistance", &AR::maxRayDistance)
        .Field("collisionLayer", &AR::collisionLayer);
}

}  // namespace game
