/*
 * Wires the services to one world and steps them in a fixed order. The constructor makes that
 * world current, registers the component types, publishes the services to the world by type, and
 * then sets up the device and audio; Frame drives them all, and the destructor unloads the scenes
 * while they still exist.
 */
#include "engine/app/Engine.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/EngineComponents.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasRaycaster.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : audio(std::move(options.audioBackend)),
      platform(world),
      random(options.seed),
      isHeadless(options.headless) {
    world.MakeCurrent();
    RegisterEngineComponents();
    resources.SetRoot(options.assetRoot.empty() ? std::string(HALVIK_ASSET_DIR) : options.assetRoot);
    // The error_code overload reports failure without throwing, so a missing folder is logged and
    // construction goes on.
    if (std::error_code ec; !std::filesystem::is_directory(resources.root(), ec))
        Log::Error("Engine: the asset folder \"" + resources.root() +
                   "\" does not exist or is no folder; no scene, sound or picture can be read");
    // The world is handed pointers to this object's own members; resources is published twice,
    // once as itself and once as a ModelSource.
    world.SetService<Resources>(&resources);
    world.SetService<ModelSource>(&resources);
    world.SetService<Screen>(&screen);
    world.SetService<Input>(&input);
    world.SetService<TweenManager>(&tweens);
    world.SetService<AnimationSystem>(&animation);
    world.SetService<AudioSystem>(&audio);
    world.SetService<Random>(&random);
    physics.Install(world);
    world.scenes.SetLoader(loader.AsSceneManagerLoader());
    // A scene swap destroys whatever held the pointer.
    screenFollow = world.scenes.sceneUnloaded.Connect([this](const std::string&) { pointer.Reset(); });

    platform.device.SetScreenSize(options.screenSize.x, options.screenSize.y);
    if (!options.dataFolder.empty()) {
        platform.device.SetDataFolder(options.dataFolder);
    } else if (!isHeadless) {
        platform.device.UsePreferencePath("Halvik", "Halvik");
    }
    audio.SetAssetRoot(resources.root());
    audio.SetRandomSeed(options.seed);
}

Engine::~Engine() {
    // Members are destroyed only after this body, and world, declared first, goes last. Unloading
    // here lets scene objects shut down while the services still exist.
    world.MakeCurrent();
    world.scenes.UnloadAll();
}

bool Engine::LoadSceneNow(const std::string& name) { return world.scenes.LoadSceneNow(name); }

void Engine::Frame(float dt) {
    world.MakeCurrent();
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 just as a
    // negative step does.
    if (!(dt >= 0.0f)) dt = 0.0f;
    world.time.Advance(dt);

    // The device owns the screen size and the render scale; cameras and the canvas read Screen.
    screen.SetSize(platform.device.screenWidth(), platform.device.screenHeight());
    screen.SetRenderScale(platform.device.renderScale());

    platform.Pump();
    input.BeginFrame(world.time.unscaledDeltaTime, [](glm::vec2 p) { return IsPointerOverCanvas(p); });
    pointer.Dispatch(input);

    world.RunStarts();
    physics.Step(world.time.deltaTime);
    world.RunUpdates();
    world.RunDelayedActions();
    tweens.Update(world.time.deltaTime);
    // Running after Update, animators see a trigger set there in the same frame, and LateUpdate
    // sees the new pose.
    animation.Update(world.time.deltaTime);
    world.RunLateUpdates();
    world.scenes.CompletePendingLoad();
    world.FlushDestroyed();
    audio.Update(world.time.deltaTime);
    // The backend is a plain pointer, null until SetRenderBackend is called; without one the frame
    // runs undrawn.
    if (renderer) renderer->Render(world);
}

void Engine::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

}  // namespace engine
