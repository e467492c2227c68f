// Frames per second of the window renderer on the demo scene, or on a scene file given with
// --assets and --scene (the gallery): opens a window (vsync off), runs the whole engine frame
// with the OpenGL backend for a number of frames and prints the rate. bench/gl_fps.sh runs it
// under xvfb-run with Mesa's software renderer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/gl/DemoScene.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"

namespace {

// Returns the exit code for a bad command line, 2, so that main can return the call itself.
// Failures after the arguments have been read end with 1 instead.
int Usage() {
    std::fprintf(
        stderr,
        "usage: halvik-glbench [--frames N] [--size WxH] [--render-scale S] [--screenshot FILE.png]\n"
        "                      [--assets DIR --scene NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    int width = 540, height = 960;
    float renderScale = 1.0f;
    std::string screenshot, assets, sceneName;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that stands last without its value matches none of the branches below and
        // falls through to the usage text. Without this check argv[++i] would hand the null at the
        // end of argv to the parsers.
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--size" && hasValue) {
            // Both numbers must be read: 640x480 gives 2, while 640 alone gives 1 and ends in the
            // usage text.
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return Usage();
        } else if (arg == "--render-scale" && hasValue) {
            renderScale = static_cast<float>(std::atof(argv[++i]));
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--scene" && hasValue) {
            sceneName = argv[++i];
        } else {
            return Usage();
        }
    }
    // Text that is no number comes out of atoi and atof as 0, so "--frames abc" is turned away
    // here. The negated comparison also catches a render scale of NaN, which "renderScale <= 0"
    // would let through.
    if (frames <= 0 || width <= 0 || height <= 0 || !(renderScale > 0.0f)) return Usage();
    if (sceneName.empty() != assets.empty()) return Usage();

    engine::Log::SetEcho(false);
    engine::Window window;
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.resizable = false;
    if (const std::string error = window.Open(options); !error.empty()) {
        std::fprintf(stderr, "halvik-glbench: %s\n", error.c_str());
        return 1;
    }
    // The engine's screen takes the size the window really draws at, which can differ from the
    // size asked for; the report prints this one too.
    const glm::ivec2 drawable = window.drawableSize();

    engine::EngineOptions engineOptions;
    engineOptions.screenSize = drawable;
    engineOptions.assetRoot = assets;
    engine::Engine engine(std::move(engineOptions));
    engine.platform.device.SetRenderScale(renderScale);
    if (sceneName.empty()) {
        engine.world.scenes.InstallScene(std::make_unique<engine::Scene>("GlDemo"));
        engine::BuildDemoScene(*engine.world.scenes.activeScene()).spin = 30.0f;
    } else if (!engine.LoadSceneNow(sceneName)) {
        std::fprintf(stderr, "halvik-glbench: scene %s does not load from %s\n", sceneName.c_str(),
                     assets.c_str());
        return 1;
    }

    {
        engine::GlRenderer renderer(window);
        if (!renderer.ready()) {
            std::fprintf(stderr, "halvik-glbench: the renderer's shaders did not build\n");
            return 1;
        }
        engine.SetRenderBackend(&renderer);
        // One whole frame: input first, then the engine's step, then the swap. The step is a
        // constant, so the scene advances equally per frame however long the machine takes over
        // it.
        auto frame = [&] {
            window.PollEvents(engine.input, engine.platform.device);
            engine.Frame(engine::Engine::kHeadlessStep);
            window.Swap();
        };
        for (int i = 0; i < 10; ++i) frame();  // caches filled, particles under way
        // Drawing commands can still be queued when the calls return. Waiting here keeps the
        // warm-up frames' work out of the measurement, and the second wait, before the clock is
        // read, brings all the counted frames' work into it.
        window.WaitForGpu();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) frame();
        window.WaitForGpu();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const engine::GlRenderer::Stats& stats = renderer.stats();
        // The rate is the counted frames over the wall time: 300 frames in 2.5 s print as 120.0.
        std::printf("%s: %d frames at %dx%d (scene %dx%d) on %s in %.3f s: %.1f frames per second\n",
                    sceneName.empty() ? "demo" : sceneName.c_str(), frames, drawable.x, drawable.y,
                    stats.sceneSize.x, stats.sceneSize.y, window.glDescription().c_str(), seconds,
                    static_cast<double>(frames) / seconds);
        std::printf(
            "per frame: %d opaque, %d transparent, %d effect vertices, %d canvas elements, %d texts, "
            "%d camera pictures, up to %d lights an object, bloom %s\n",
            stats.opaque, stats.transparent, stats.effectVertices, stats.canvasElements, stats.texts,
            stats.textureCameras, stats.mostLights, stats.bloom ? "on" : "off");
        // Written after the clock has been read, so the picture costs the measured rate nothing.
        if (!screenshot.empty() && !renderer.Screenshot(screenshot)) {
            std::fprintf(stderr, "halvik-glbench: cannot write %s\n", screenshot.c_str());
            return 1;
        }
        // The renderer ends with this block while the engine lives on until main returns, so the
        // engine lets go of the pointer first.
        engine.SetRenderBackend(nullptr);
    }
    return 0;
}
