#pragma once
// A level scene reduced to its camera: the rig at the root with the main camera under it, a
// start-up object holding the live tuning asset, a screen of a chosen size, and frames stepped by hand in the
// engine's phase order. The rig's orbit events are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/Main.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "framework/GameCamera.h"

namespace camera_test {

using game::CameraViewPose;
using game::EventManager;
using game::GameCamera;
using game::Payload;
using CameraMode = GameCamera::CameraMode;

constexpr float kFrame = 1.0f / 60.0f;

// The heading (yaw, degrees) of a direction, as the rig measures it.
inline float HeadingDegrees(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z) * engine::Rad2Deg;
}

inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// A view whose pose camera looks at `lookAt` from `distance` away, with the given heading
// and downward pitch. Headings of 0 and 180 are built from exact axis directions, so the
// rig sees exactly 0 and +180 rather than a hair to either side.
inline CameraViewPose ViewFacing(float headingDeg, float pitchDeg = 20.0f,
                                 glm::vec3 lookAt = {1.0f, 1.0f, 2.0f}, float distance = 3.0f) {
    float sx = std::sin(headingDeg * engine::Deg2Rad);
    float sz = std::cos(headingDeg * engine::Deg2Rad);
    if (headingDeg == 0.0f) sx = 0.0f, sz = 1.0f;
    if (headingDeg == 180.0f) sx = 0.0f, sz = -1.0f;
    if (headingDeg == -90.0f) sx = -1.0f, sz = 0.0f;
    if (headingDeg == 90.0f) sx = 1.0f, sz = 0.0f;
    const float c = std::cos(pitchDeg * engine::Deg2Rad);
    const glm::vec3 forward(c * sx, -std::sin(pitchDeg * engine::Deg2Rad), c * sz);
    CameraViewPose view;
    view.cameraForward = forward;
    view.cameraPosition = lookAt - forward * distance;
    view.lookAt = lookAt;
    view.fieldOfView = 40.0f;
    return view;
}

// Records the target yaw of every orbit event.
struct OrbitListener {
    void OnLevelEvent(EventManager::LevelEventType type, game::Level*, const Payload& data) {
        if (type == EventManager::LevelEventType::CameraOrbit) yaws.push_back(data.As<float>());
    }
    std::vector<float> yaws;
};

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        world.MakeCurrent();
        world.SetService<engine::TweenManager>(&tweens);
        SetScreen(1080, 1920);
        // Far planes that differ, so a test can tell which one the rig chose.
        settings.farClipPlaneOrbit = 100.0f;
        settings.farClipPlaneView = 80.0f;
        settings.nearClipPlaneView = 0.3f;
        settings.Init(1080);
        game::Main::instance = &startup;
        GameCamera::deltaScale = 1.0f;
        orbitEvents = EventManager::OnLevelEvent.Subscribe(&orbit, &OrbitListener::OnLevelEvent);
    }
    void TearDown() override {
        world.scenes.UnloadAll();
        game::ScreenManager::Reset();
        game::Main::instance = nullptr;
        GameCamera::deltaScale = 1.0f;
    }

    void SetScreen(int width, int height) {
        screen.SetSize(width, height);
        world.SetService<engine::Screen>(&screen);
        game::ScreenManager::Init(width, height);
    }

    // Installs a fresh level scene with the rig and its main camera at an authored pose, and
    // runs the first frame (the rig's start).
    void BuildRig() {
        world.scenes.UnloadAll();
        auto scene = std::make_unique<engine::Scene>("Level");
        engine::GameObject* rigObject = scene->CreateObject("GameCamera");
        engine::GameObject* cameraObject = scene->CreateObject("Main Camera", rigObject);
        cameraObject->transform().SetLocalPosition(authoredEye);
        cameraObject->transform().SetLocalRotation(authoredRotation);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->fieldOfView = 45.0f;
        camera->nearClipPlane = 1.0f;
        camera->farClipPlane = 500.0f;
        rig = rigObject->AddComponent<GameCamera>();
        world.scenes.InstallScene(std::move(scene));
        Frame();
    }

    // One frame in the engine's phase order.
    void Frame(float dt = kFrame) {
        world.time.Advance(dt);
        world.RunStarts();
        world.RunUpdates();
        world.RunDelayedActions();
        tweens.Update(world.time.deltaTime);
        world.RunLateUpdates();
        world.FlushDestroyed();
    }
    void Run(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    // The level's start of play: the fly-in, run until it has settled to a few millionths.
    void FlyIn() {
        rig->GotoMainCamera(false);
        Run(12.0f);
    }

    glm::vec3 Eye() const { return camera->transform().position(); }
    glm::vec3 Forward() const { return camera->transform().forward(); }
    const GameCamera::RigAnimationState& State() const { return rig->RigAnimation(); }
    float TargetYawDegrees() const { return State().final.lookOffset.yaw_rad * engine::Rad2Deg; }
    float CurrentYawDegrees() const { return State().current.lookOffset.yaw_rad * engine::Rad2Deg; }

    const glm::vec3 authoredEye{1.0f, 2.0f, 3.0f};
    const glm::quat authoredRotation = engine::EulerToQuat(10.0f, 20.0f, 0.0f);

    // Stands in for the start-up object only as far as the rig reads it; it never starts.
    game::Main startup;
    game::Settings& settings = startup.settings;
    engine::TweenManager tweens;
    engine::Screen screen;
    OrbitListener orbit;
    game::EventSubscription orbitEvents;
    engine::World world;
    engine::Camera* camera = nullptr;
    GameCamera* rig = nullptr;
};

}  // namespace camera_test
