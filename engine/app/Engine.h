#pragma once
// The engine in one object: the world and every service it runs, and the frame loop in
// its fixed order. The window build and the headless harness both drive a frame through
// Frame(dt); headless every frame is exactly 1/60 s.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct EngineOptions {
    bool headless = true;
    glm::ivec2 screenSize{Screen::DefaultWidth, Screen::DefaultHeight};
    std::string assetRoot;   // empty: the game's assets folder
    std::string dataFolder;  // empty: the user's preference folder
    uint32_t seed = 1;
    std::unique_ptr<AudioBackend> audioBackend;  // empty: null backend
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static constexpr float kHeadlessStep = 1.0f / 60.0f;

    // One frame of `dt` seconds in the engine's order: input and pointer dispatch → Start →
    // fixed physics steps and triggers → Update → named delayed actions → tweens → animators →
    // LateUpdate → scene-load completion → deferred destruction → audio → render.
    void Frame(float dt);
    void Frames(int count, float dt = kHeadlessStep);

    // Loads a scene now (boot and tests); later loads go through world.scenes.LoadScene.
    bool LoadSceneNow(const std::string& name);

    void SetRenderBackend(RenderBackend* backend) { renderer = backend; }
    bool quitRequested() const { return platform.device.quitRequested(); }
    bool headless() const { return isHeadless; }

    World world;
    Resources resources;
    SceneLoader loader{resources};
    Screen screen;
    Input input;
    TweenManager tweens;
    PhysicsWorld physics;
    AnimationSystem animation;
    AudioSystem audio;
    Platform platform;
    Random random;
    PointerDispatcher pointer;

private:
    bool isHeadless;
    RenderBackend* renderer = nullptr;
    Subscription screenFollow;
};

}  // namespace engine
