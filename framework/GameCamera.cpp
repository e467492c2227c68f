/*
 * Moves the level's camera by smoothing a current state toward a target state and writing the
 * result once a frame. OnDelta, GotoMainCamera, GoToView and SetRotation change the target, while
 * cuts and the fly-in also replace the current state. LateUpdate then advances the springs and
 * WriteCamera places the camera. The mode decides whether swipes act, which zoom time and far
 * plane apply, and whether the rig writes at all. Yaw needs the most care: it is smoothed as a
 * plain number, so each change must settle beforehand which way round the turn goes.
 */
#include "framework/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/Main.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/CameraShake.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/LevelAccess.h"
#include "framework/View.h"

namespace game {

using engine::Deg2Rad;
using engine::HalfPi;
using engine::Pi;
using engine::Rad2Deg;
using engine::TwoPi;
using engine::Vec3;

namespace {

// Below this eye distance a state or pose has no direction.
constexpr float kMinDistance = 0.0001f;
// Below this field of view the start pose means "the orbit's field of view".
constexpr float kNoFieldOfView = 0.0001f;
// The field of view of the cut that takes over a released camera.
constexpr float kReleaseFieldOfView = 30.0f;

// A smoothing or move time as the rig uses it: never negative, never infinite or NaN.
float UsableTime(float time) {
    const float t = engine::Finite(time);
    return t > 0.0f ? t : 0.0f;
}

}  // namespace

// ---- view poses --------------------------------------------------------------------------------

bool CameraViewPose::Validate(const std::string& where) const {
    return CameraTarget{cameraPosition, lookAt, fieldOfView, 0.0f}.Validate(where);
}

// ---- motion state ------------------------------------------------------------------------------

GameCamera::RigAnimationState::Items::Items(const CameraTarget& pose)
    : lookTarget(pose.lookTarget), fieldOfView(pose.fieldOfView), lookOffset(pose.GetYawPitchDist()) {}

bool GameCamera::RigAnimationState::Items::Valid() const { return lookOffset.distance > kMinDistance; }

// The sum mixes distances with degrees of field of view, which is enough for a test of near
// equality. Offsets are compared as vectors, so yaws a whole turn apart count as the same.
bool GameCamera::RigAnimationState::Items::SimilarTo(const Items& other) const {
    const float gap = glm::distance(lookTarget, other.lookTarget) +
                      glm::distance(lookOffset.GetVector(), other.lookOffset.GetVector()) +
                      std::fabs(fieldOfView - other.fieldOfView);
    return gap < 0.01f;
}

void GameCamera::RigAnimationState::StopMotion() {
    velocity = Items();
    time_total = 0.0f;
    time_left = 0.0f;
    shake.Reset();
}

void GameCamera::RigAnimationState::setAnimationTime(float time) {
    // With 0.6 s left, a request for 0.3 s runs for 0.6 s. With 2.5 s left the remainder counts as
    // 1 s, so the same request runs for 1 s.
    time_total = time_left = std::max(UsableTime(time), Clamp01(time_left));
}

void GameCamera::RigAnimationState::animateTo(const Items& items, float time) {
    // The velocity is kept on this path, so a new target in mid-move bends the motion instead of
    // stopping it. A current state without direction has nothing to glide from and falls through
    // to the cut.
    if (time > 0.0f && current.Valid()) {
        final = items;
        setAnimationTime(time);
        return;
    }
    current = final = items;
    StopMotion();
}

void GameCamera::RigAnimationState::AnimateTo(const CameraTarget& pose) {
    animateTo(Items(pose), pose.animationTime);
    yaw_minimizeArc();
}

void GameCamera::RigAnimationState::CutTo(const CameraTarget& pose) {
    // Clearing the velocity and times matters as much as setting both states: a leftover velocity
    // would carry the camera off the pose it has just been cut to.
    StopMotion();
    current = final = Items(pose);
    yaw_minimizeArc();
}

void GameCamera::RigAnimationState::AnimateFrom(const CameraTarget& pose) {
    // The target is left alone, so it must have been set before this call.
    current = Items(pose);
    velocity = Items();
    shake.Reset();
    setAnimationTime(pose.animationTime);
    // Overrides the smoothing time set just above, so the glide follows this pose's own time even
    // when a longer remainder of an earlier move was kept in time_left.
    time_total = UsableTime(pose.animationTime);
    yaw_minimizeArc();
}

void GameCamera::RigAnimationState::yaw_minimizeArc() {
    float& target = final.lookOffset.yaw_rad;
    float& now = current.lookOffset.yaw_rad;
    target = Mod2PI(target);
    now = Mod2PI(now);
    // The current yaw is shifted, not the target, which stays wrapped. With the target at 170
    // degrees and the current yaw at -170, the gap of 340 exceeds half a turn, so the current yaw
    // becomes 190 and the camera turns 20 degrees back instead of 340 forward. Testing the
    // target's sign is enough, because two wrapped yaws can be more than half a turn apart only
    // when their signs differ.
    if (target > 0.0f && target - now > Pi)
        now += TwoPi;
    else if (target <= 0.0f && now - target > Pi)
        now -= TwoPi;
}

void GameCamera::RigAnimationState::yaw_limitTravel() {
    // The turn must be measured before the current yaw is wrapped, or a whole turn could slip into
    // it. From 190 to 400 degrees the turn is 210; the current yaw wraps to -170 and the target
    // becomes 40, still 210 ahead. Unlike yaw_minimizeArc this keeps the direction of a swipe past
    // half a turn.
    const float turn = Finite(final.lookOffset.yaw_rad - current.lookOffset.yaw_rad);
    current.lookOffset.yaw_rad = Mod2PI(current.lookOffset.yaw_rad);
    final.lookOffset.yaw_rad = current.lookOffset.yaw_rad + Clamp(turn, -TwoPi, TwoPi);
}

void GameCamera::RigAnimationState::AdvanceAnimation(const ShakeSettings& shakeSettings, float dt) {
    // A frame longer than one second counts as one second, so a long stall does not feed a huge
    // step to the springs.
    dt = Clamp01(dt);
    const float left = time_left - dt;
    // The clock does not end the motion: the springs go on using time_total after it reaches zero.
    // It tells MoveToOrbit and setAnimationTime whether a move is still running.
    time_left = (left > 0.0f && left <= time_total) ? left : 0.0f;

    // Each value on its own spring; the yaw as a plain number, since its wrap was settled when
    // the target was set.
    const float smoothing = time_total;
    current.lookTarget =
        engine::SmoothDamp(current.lookTarget, final.lookTarget, velocity.lookTarget, smoothing, dt);
    current.fieldOfView =
        engine::SmoothDamp(current.fieldOfView, final.fieldOfView, velocity.fieldOfView, smoothing, dt);
    YawPitchDist& now = current.lookOffset;
    const YawPitchDist& target = final.lookOffset;
    YawPitchDist& rate = velocity.lookOffset;
    now.yaw_rad = engine::SmoothDamp(now.yaw_rad, target.yaw_rad, rate.yaw_rad, smoothing, dt);
    now.pitch_rad = engine::SmoothDamp(now.pitch_rad, target.pitch_rad, rate.pitch_rad, smoothing, dt);
    now.distance = engine::SmoothDamp(now.distance, target.distance, rate.distance, smoothing, dt);

    shake.AdvanceAnimation(shakeSettings, dt);
}

// ---- the rig -----------------------------------------------------------------------------------

GameCamera::~GameCamera() { Forget(); }

void GameCamera::Forget() {
    // Another rig may have been enabled before this one goes, and its registration must survive.
    if (instance == this) instance = nullptr;
}

// Looks at the start-up object first, then the shared settings, then built-in defaults, so callers
// get a usable reference in every case.
const Settings& GameCamera::Tuning() {
    static const Settings defaults;
    if (Main::instance) return Main::instance->settings;
    return Settings::instance ? *Settings::instance : defaults;
}

void GameCamera::OnEnable() {
    instance = this;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) camera = gameObject().GetComponentInChildren<engine::Camera>();
    // The reference is static and is replaced only when a camera was found, so an earlier one
    // stays in place otherwise.
    if (camera) mainCamera = engine::Ref<engine::Camera>(camera);
    transform().SetPositionAndRotation(Vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(Vec3(1.0f));
}

void GameCamera::Start() {
    // A level scene opened without the start-up object gets a passive rig.
    if (!Main::instance) return;
    mode = CameraMode::Start;
    HandleScreenScale();
    UpdateClipPlane();
}

void GameCamera::OnDisable() { Forget(); }

void GameCamera::OnDestroy() { Forget(); }

void GameCamera::HandleScreenScale() {
    const Settings& settings = Tuning();
    // The adjustments restart from zero and the orbit settings are copied afresh below, so calling
    // this again does not add the offsets twice.
    adjustOrbitDistance = adjustViewDistance = adjustFieldOfView = 0.0f;
    switch (ScreenManager::screenRatio) {
        case ScreenManager::RatioType::Ipad:
            adjustOrbitDistance = settings.adjustWideCameraOrbitDistance;
            adjustViewDistance = settings.adjustWideCameraViewDistance;
            break;
        case ScreenManager::RatioType::Tall:
            adjustFieldOfView = settings.adjustTallCameraFieldOfView;
            break;
        case ScreenManager::RatioType::AndroidTablet:
        case ScreenManager::RatioType::HD:
            break;
    }
    orbitSettings = settings.cameraOrbitSettings;
    orbitSettings.LookDistanceMin += adjustOrbitDistance;
    orbitSettings.LookDistanceMax += adjustOrbitDistance;
    if (Main::instance && Main::instance->ARTestMode) {
        // The room is played at table scale, so the orbit closes in with it.
        orbitSettings.LookDistanceMin *= 0.1f;
        // The scale comes after the screen offset and so shrinks that too: a limit of 10 with an
        // offset of 2 becomes 1.2.
        orbitSettings.LookDistanceMax *= 0.1f;
    }
    orbitSettings.FieldOfView += adjustFieldOfView;
}

void GameCamera::UpdateClipPlane() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const Settings& settings = Tuning();
    // The far plane depends on the mode, so callers must set the mode before calling
    // UpdateClipPlane.
    camera->farClipPlane =
        mode == CameraMode::Explore ? settings.farClipPlaneOrbit : settings.farClipPlaneView;
    camera->nearClipPlane = settings.nearClipPlaneView;
}

// One normalized height from 0 to 1 drives everything but the yaw: it gives the look-at height and
// the pitch, and the pitch in turn gives the distance. Without a valid target the authored initial
// height and yaw are used and the deltas are ignored.
GameCamera::RigAnimationState::Items GameCamera::OrbitTarget(float yawDelta, float heightDelta) const {
    const RigAnimationState::Items& target = rigAnimation.final;
    const bool valid = target.Valid();
    const Range lookAtY = orbitSettings.LookAtYRange();
    // With a pitch sensitivity of 50, a height delta of 0.2 adds 50 / 100 * 0.2 = 0.1 to the
    // normalized height, which the clamp keeps within the orbit's range.
    const float height = valid ? Clamp01(lookAtY.Normalize(target.lookTarget.y) +
                                         orbitSettings.SensitivityPitch / 100.0f * heightDelta)
                               : Clamp01(orbitSettings.InitialNormalizedY);

    RigAnimationState::Items orbit;
    orbit.lookTarget = Vec3(0.0f, lookAtY.Evaluate(height), 0.0f);
    const float pitchDegrees = orbitSettings.EvaluatePitch(height);
    orbit.lookOffset.pitch_rad = pitchDegrees * Deg2Rad;
    orbit.lookOffset.distance =
        orbitSettings.EvaluateLookDistance(orbitSettings.PitchRange().Normalize(pitchDegrees));
    // The yaw is left unwrapped so that the direction of the swipe is still readable in
    // MoveToOrbit, where yaw_limitTravel settles it.
    orbit.lookOffset.yaw_rad =
        valid ? Finite(target.lookOffset.yaw_rad + orbitSettings.SensitivityYaw * Deg2Rad * yawDelta)
              : orbitSettings.InitialYaw * Deg2Rad;
    orbit.fieldOfView = orbitSettings.FieldOfView;
    return orbit;
}

void GameCamera::MoveToOrbit(const RigAnimationState::Items& target, bool deltasZero) {
    // Requesting the same target again without a swipe would only restart the clock of the move
    // already under way.
    if (deltasZero && rigAnimation.time_left > 0.0f && target.SimilarTo(rigAnimation.final)) return;
    rigAnimation.animateTo(target, orbitSettings.AnimationTime);
    rigAnimation.yaw_limitTravel();
}

void GameCamera::OnDelta(float dx, float dy) {
    if (mode != CameraMode::Explore) return;
    // A zero deltaScale would give infinity or NaN here; Finite keeps that out of the target,
    // where it would spoil every later frame.
    const float yawDelta = Finite(dx / deltaScale);
    const float heightDelta = Finite(-(dy / deltaScale));
    MoveToOrbit(OrbitTarget(yawDelta, heightDelta), yawDelta == 0.0f && heightDelta == 0.0f);
    LevelAccess* live = LevelAccess::Current();
    // The event carries the target yaw in degrees, not the yaw on screen, which still lags behind.
    // It is sent even when MoveToOrbit found nothing new to request.
    EventManager::FireLevelEvent(EventManager::LevelEventType::CameraOrbit,
                                 live ? live->LevelComponent() : nullptr,
                                 Payload(rigAnimation.final.lookOffset.yaw_rad * Rad2Deg));
}

void GameCamera::ExitToOrbit(float time, bool snap) {
    RigAnimationState::Items& target = rigAnimation.final;
    if (snap && orbitSettings.ExitViewSnapYaw != 0.0f) {
        // Leave a view toward one of four fixed headings, so the room always reappears from a
        // familiar side.
        const float s = orbitSettings.ExitViewSnapYaw * Deg2Rad;
        // The snap edits the target in place because OrbitTarget below reads its height and yaw
        // from there.
        target.lookTarget.y = orbitSettings.LookAtYRange().Evaluate(orbitSettings.ExitViewNormalizedY);
        const float y = Mod2PI(target.lookOffset.yaw_rad);
        // With a snap yaw of 30 degrees, a heading of 100 becomes 120, 45 becomes 60, -45 becomes
        // -60 and -100 becomes -120: the quadrant of the old heading picks the result.
        if (y > HalfPi)
            target.lookOffset.yaw_rad = HalfPi + s;
        else if (y > 0.0f)
            target.lookOffset.yaw_rad = HalfPi - s;
        else if (y >= -HalfPi)
            target.lookOffset.yaw_rad = -(HalfPi - s);
        else
            target.lookOffset.yaw_rad = -(HalfPi + s);
    }
    MoveToOrbit(OrbitTarget(0.0f, 0.0f), true);
    // MoveToOrbit has already started the clock with the orbit's own time, so this request
    // competes with it: against 0.3 s, a time of 1.2 s wins and one of 0.1 s leaves 0.3 s.
    rigAnimation.setAnimationTime(time);
}

void GameCamera::GotoMainCamera(bool instant) {
    const Settings& settings = Tuning();
    // The old mode is needed three times below, after the member has been overwritten.
    const CameraMode before = mode;
    float time = instant ? 0.0f : settings.viewZoomOutTime;
    // The fly-in time replaces the one chosen above, whatever the instant flag says.
    if (before == CameraMode::Start) time = settings.initialViewZoomTime;
    mode = CameraMode::Explore;
    const bool snap =
        before == CameraMode::View || before == CameraMode::Zooming || before == CameraMode::Kidnapped;
    ExitToOrbit(time, snap);
    if (before == CameraMode::Start) {
        CameraTarget start = orbitSettings.InitialCameraTarget;
        if (start.fieldOfView < kNoFieldOfView) start.fieldOfView = orbitSettings.FieldOfView;
        // This has to follow ExitToOrbit, which sets the orbit as the target; only then can the
        // current state be put back to the start pose to glide from. Without a valid start pose
        // the rig keeps what ExitToOrbit set up.
        if (start.Valid()) rigAnimation.AnimateFrom(start);
    }
    UpdateClipPlane();
}

void GameCamera::GoToView(const CameraViewPose& view, int /*oldViewId*/) {
    const Settings& settings = Tuning();
    CameraTarget pose;
    // On a screen with a view adjustment the eye backs off against its look direction: an
    // adjustment of 2 with a cameraAdjust of 0.5 moves it back by 1.
    pose.eyePosition = view.cameraPosition - view.cameraForward * (adjustViewDistance * view.cameraAdjust);
    pose.lookTarget = view.lookAt;
    pose.fieldOfView = view.fieldOfView + adjustFieldOfView;
    // The time is picked by the mode the rig is leaving, so the mode may change only after this.
    pose.animationTime = mode == CameraMode::Start ? settings.initialViewZoomTime
                                                   : settings.viewZoomTime * view.arriveSensitivty;
    rigAnimation.AnimateTo(pose);
    mode = CameraMode::View;
    UpdateClipPlane();
}

float GameCamera::GetNewRotation(float angle) const {
    return rigAnimation.current.lookOffset.yaw_rad + Finite(angle);
}

// Neither the smoothing time nor the clock is touched, so the turn runs with the smoothing of the
// last requested move.
void GameCamera::SetRotation(float angle) {
    float& target = rigAnimation.final.lookOffset.yaw_rad;
    float& now = rigAnimation.current.lookOffset.yaw_rad;
    target = Mod2PI(Finite(angle));
    // Turn the short way: the current yaw moves by a whole turn when that brings it within
    // half a turn of the target. The pose is the same; only the path changes.
    now = Mod2PI(now);
    if (target - now > Pi)
        now += TwoPi;
    else if (now - target > Pi)
        now -= TwoPi;
}

void GameCamera::Kidnap(engine::GameObject* kidnapper) {
    if (!kidnapper) return;
    // This mode makes LateUpdate return early and OnDelta ignore swipes, so the rig does not pull
    // the camera away from its new parent.
    mode = CameraMode::Kidnapped;
    if (engine::Camera* camera = mainCamera.Get())
        camera->transform().SetParent(&kidnapper->transform(), true);
}

void GameCamera::Release(const CameraViewPose& view) {
    if (engine::Camera* camera = mainCamera.Get()) camera->transform().SetParent(&transform(), true);
    UpdateRigToCurrentState(view);
}

void GameCamera::UpdateRigToCurrentState(const CameraViewPose& view) {
    engine::Camera* camera = mainCamera.Get();
    // The rig's own state is stale after a kidnapping, so the eye is taken from the camera itself,
    // or from the current state when there is no camera.
    const Vec3 eye = camera ? camera->transform().position() : rigAnimation.current.EyePosition();
    rigAnimation.CutTo(CameraTarget{eye, view.lookAt, kReleaseFieldOfView, 0.0f});
    // GoToView chooses its time by the mode; setting View first keeps it from using the fly-in
    // time.
    mode = CameraMode::View;
    GoToView(view, -1);
}

void GameCamera::LateUpdate() {
    // The state is not advanced either, so its clock and shake stand still until the camera is
    // handed back.
    if (mode == CameraMode::Kidnapped) return;
    rigAnimation.AdvanceAnimation(shakeSettings, engine::Time::Current().deltaTime);
    WriteCamera();
}

void GameCamera::WriteCamera() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const RigAnimationState::Items& state = rigAnimation.current;
    // Until the first pose arrives the state has no direction: the camera keeps its authored
    // pose rather than collapsing onto the look-at point with no field of view.
    if (!state.Valid()) return;
    engine::Transform& pose = camera->transform();
    const Vec3 eye = state.EyePosition();
    pose.SetPositionAndRotation(eye,
                                engine::LookRotation(state.lookTarget - eye, Vec3(0, 1, 0), pose.rotation()));
    camera->fieldOfView = state.fieldOfView;
    // The shake comes last and goes onto the camera's pose, not into the current state, so it does
    // not feed back into the next frame's smoothing.
    rigAnimation.shake.Apply(shakeSettings, pose, state.lookTarget);
}

// ---- registration ------------------------------------------------------------------------

void RegisterGameCamera() {
    engine::RegisterEnum<GameCamera::CameraMode>({{"Start", GameCamera::CameraMode::Start},
                                                  {"Explore", GameCamera::CameraMode::Explore},
                                                  {"View", GameCamera::CameraMode::View},
                                                  {"Zooming", GameCamera::CameraMode::Zooming},
                                                  {"Kidnapped", GameCamera::CameraMode::Kidnapped}});

    // The shake settings are the one authored field; the orbit settings are copied from the tuning
    // in HandleScreenScale.
    engine::ComponentRegistry::Instance()
        .Register<GameCamera>("GameCamera")
        .Field("shakeSettings", &GameCamera::shakeSettings);
}

}  // namespace game
