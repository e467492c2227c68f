#pragma once
// The AR session wrapper on the start-up object: whether the platform offers AR at all, the
// session's start and stop around the AR mode, and the level being placed on a real surface.
// Where AR is not supported (the desktop) the session never starts and every level plays in
// normal mode.
#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Light;
struct ArFrame;
}  // namespace engine

namespace game {

class AR : public engine::Component {
public:
    static inline AR* instance = nullptr;
    // Whether the platform offers an AR session; set by Init.
    static inline bool isSupported = false;

    // The AR camera and its object, shown while a level is placed and played in AR.
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> cameraObject;
    // The session's configuration (scene data).
    bool planeDetection = true;  // horizontal planes
    bool getPointCloud = true;
    bool enableLightEstimation = true;
    bool enableAutoFocus = true;
    float maxRayDistance = 30.0f;
    int collisionLayer = 10;

    bool sessionStarted = false;
    // -1 while no level is placed; 0 and above while a level runs in AR.
    int state = -1;
    // The level being placed, while one is.
    engine::Ref<engine::Object> level;
    // The light that follows the AR camera; the session's light estimate drives it.
    engine::Ref<engine::Light> flashlight;

    // Called once by the start-up object.
    void Init();
    // Once each way: a second start (or stop) in a row does nothing.
    void StartSession();
    void StopSession();
    void StartLevel(engine::Object* placedLevel);
    void StopLevel();
    // The light becomes the one that follows the AR camera: parented to it, no shadows.
    void SetLight(engine::Light* light);
    // One session frame: the AR camera takes the device's pose and projection, the light the
    // ambient estimate.
    void FollowFrame(const engine::ArFrame& frame);
    // The configuration handed to the platform when the session runs.
    struct Configuration {
        bool horizontalPlaneDetection, pointCloud, lightEstimation, autoFocus;
    };
    Configuration SessionConfiguration() const;

    ~AR() override;
    void OnDestroy() override;

    // Lumen of ambient light that give the following light an intensity of 1.
    static constexpr float LightIntensityNorm = 800.0f;

private:
    // A level's completion ends its AR placement once the completion cover is up.
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);
    EventSubscription systemEvents;
};

}  // namespace game
