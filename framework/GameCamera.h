#pragma once
// The camera rig of a level scene. It owns the scene's main camera (a child of its object) and,
// after every other per-frame update, writes that camera's pose from one motion state: a target
// and a current look-at point, field of view and spherical eye offset, the current smoothed
// toward the target each frame. Orbiting the room by swipes, moving into and out of a view's
// close-up and the fly-in at the start of a level only set that target (or the current state,
// for a cut), with a smoothing time; a trauma shake rides on top. Angles held here are radians;
// angles in the orbit settings and in the orbit event are degrees.
#include <string>

#include "core/CameraTarget.h"
#include "core/OrbitSettings.h"
#include "core/Quality.h"
#include "engine/math/Math.h"
#include "engine/math/Noise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/CameraShake.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class Settings;

// What the rig needs of a view to fly into it: the world pose of the view's selected pose
// camera, the position of the view's own object (the point looked at) and the view's two
// factors. The view hands one over each time it is opened.
struct CameraViewPose {
    engine::Vec3 cameraPosition{0.0f};
    engine::Vec3 cameraForward{0.0f, 0.0f, 1.0f};
    float fieldOfView = 30.0f;  // degrees
    engine::Vec3 lookAt{0.0f};
    float cameraAdjust = 1.0f;      // scales the back-off on wide screens
    float arriveSensitivty = 1.0f;  // scales the zoom time into the view

    // Logs (naming `where`) what the rig cannot honour in this pose: eye on the look-at point,
    // a look upward (held level), a look straight down. True when the pose is usable as is.
    bool Validate(const std::string& where) const;
};

class GameCamera : public engine::Component {
public:
    using CameraTarget = game::CameraTarget;
    using YawPitchDist = game::YawPitchDist;
    using Range = game::Range;
    using OrbitSettings = game::OrbitSettings;
    using ShakeSettings = game::ShakeSettings;

    enum class CameraMode {
        Start = 0,      // before the fly-in, or orbiting locked by the tutorial
        Explore = 1,    // orbiting the room: the only mode in which swipes act
        View = 2,       // in, or on the way into, a view's close-up
        Zooming = 3,    // kept for its value; nothing enters it
        Kidnapped = 4,  // the camera belongs to another object and the rig leaves it alone
    };

    // The rig's whole motion state.
    struct RigAnimationState {
        struct Items {
            engine::Vec3 lookTarget{0.0f};
            float fieldOfView = 0.0f;
            YawPitchDist lookOffset;

            Items() = default;
            explicit Items(const CameraTarget& pose);
            // The eye is away from the look-at point, so the state has a direction.
            bool Valid() const;
            bool SimilarTo(const Items& other) const;
            // Where this state puts the eye.
            engine::Vec3 EyePosition() const { return lookTarget - lookOffset.GetVector(); }
        };
        using ShakeState = CameraShake;

        Items final;              // target state
        Items current;            // state written to the camera
        Items velocity;           // one smoothing rate per value
        float time_total = 0.0f;  // smoothing time used every frame
        float time_left = 0.0f;   // time still to run of the last requested move
        ShakeState shake;

        // A new request never shortens what remains of a running move (counted up to 1 s).
        void setAnimationTime(float time);
        // Toward items over `time`; with no time, or from a state without direction, a cut.
        void animateTo(const Items& items, float time);
        void AnimateTo(const CameraTarget& pose);
        void CutTo(const CameraTarget& pose);
        // Jumps to the pose and glides from there to the present target.
        void AnimateFrom(const CameraTarget& pose);
        // Wraps both yaws and puts the current one within half a turn of the target.
        void yaw_minimizeArc();
        // Wraps the current yaw and keeps the turn still to make within one full turn.
        void yaw_limitTravel();
        void AddShake(float trauma, float sustainTime) { shake.AddShake(trauma, sustainTime); }
        // One frame: the move's clock, the smoothing of every value and the shake's timeline.
        void AdvanceAnimation(const ShakeSettings& shakeSettings, float dt);

    private:
        void StopMotion();  // velocities, both times and the shake to zero
    };

    // ---- the live rig and what it shares
    static inline GameCamera* instance = nullptr;                 // set on enable, cleared on disable
    static inline engine::Ref<engine::Camera> mainCamera;         // taken on enable
    static inline float& deltaScale = Quality::cameraDeltaScale;  // swipe divisor, set by the quality service

    // ---- state and tuning
    CameraMode mode = CameraMode::Start;
    OrbitSettings orbitSettings;  // the tuning asset's copy, adjusted to the screen at start
    float adjustOrbitDistance = 0.0f;
    float adjustViewDistance = 0.0f;
    float adjustFieldOfView = 0.0f;
    ShakeSettings shakeSettings;

    GameCamera() = default;
    ~GameCamera() override;

    // ---- driven by the level
    // Orbits by a swipe's screen delta (already scaled to the reference width); only while
    // exploring, and then announces the target yaw on the bus.
    void OnDelta(float dx, float dy);
    // Back to the room orbit; from Start this is the fly-in.
    void GotoMainCamera(bool instant);
    // Into the close-up pose of a view. oldViewId does not matter to the rig.
    void GoToView(const CameraViewPose& view, int oldViewId);
    // The current yaw plus angle (radians), not wrapped.
    float GetNewRotation(float angle) const;
    // Turns the target yaw to angle (radians), the short way round.
    void SetRotation(float angle);
    void AddShake(float trauma, float sustainTime) { rigAnimation.AddShake(trauma, sustainTime); }

    // ---- handing the camera to another object
    void Kidnap(engine::GameObject* kidnapper);
    void Release(const CameraViewPose& view);
    void UpdateRigToCurrentState(const CameraViewPose& view);

    // ---- screen and clip planes
    void HandleScreenScale();
    void UpdateClipPlane();

    // ---- reading the motion state
    const RigAnimationState& RigAnimation() const { return rigAnimation; }

    // ---- the rig's guarded maths
    static float Finite(float v) { return engine::Finite(v); }
    static float Clamp01(float v) { return engine::Clamp01(v); }
    static float Clamp(float v, float a, float b) { return engine::Clamp(v, a, b); }
    static float Mod2PI(float r) { return engine::Mod2PI(r); }
    static engine::Vec3 RotateAxisAngle(const engine::Vec3& v, const engine::Vec3& axis, float angle) {
        return engine::RotateAxisAngle(v, axis, angle);
    }
    static float Perlin11(float x, float y) { return engine::Perlin11(x, y); }

    // ---- life cycle
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The orbit position for these deltas, computed from the target state so that swipes add
    // up while the camera catches up.
    RigAnimationState::Items OrbitTarget(float yawDelta, float heightDelta) const;
    // Requests the orbit target, unless a still running move already heads there.
    void MoveToOrbit(const RigAnimationState::Items& target, bool deltasZero);
    void ExitToOrbit(float time, bool snap);
    // Writes the current state into the main camera, then the shake.
    void WriteCamera();
    void Forget();

    // The tuning asset, through the start-up object when there is one.
    static const Settings& Tuning();

    RigAnimationState rigAnimation;
};

// Registers the camera rig ("GameCamera") with its authored shake settings, and the records it
// reads, with the component registry.
void RegisterFrameworkCameraComponents();

}  // namespace game
