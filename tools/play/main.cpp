// halvik-play: plays a script of player steps against the engine, headless by default.
//   halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--log] [--bench]
// Headless, --screen is the virtual screen (default 1125x2436); with --window it is the
// window's size (default 540x960) and every frame is drawn, so `screenshot FILE` works.
// --bench prints the simulated frames, the wall time, frames per second and peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "tests/harness/Harness.h"
#include "tests/harness/PlayScript.h"
#include "tools/play/ControlSteps.h"
#include "tools/play/GameSteps.h"
#include "tools/play/InventorySteps.h"
#ifdef HALVIK_HAS_GL
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#endif

namespace {

int Usage() {
    std::cerr << "usage: halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--log] [--bench]\n";
    return 2;
}

bool ParseSize(const std::string& text, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
        return false;
    out = {w, h};
    return true;
}

#ifdef HALVIK_HAS_GL
// Draws each frame the script advances and shows it. The script drives time and input, so
// the window's own events only keep it alive (and its size in step).
class WindowPresenter : public engine::RenderBackend {
public:
    WindowPresenter(engine::Window& window, engine::GlRenderer& renderer, engine::Engine& engine)
        : window(window), renderer(renderer), engine(engine) {}
    void Render(engine::World& world) override {
        engine::Input ignored;
        window.PollEvents(ignored, engine.platform.device);
        renderer.Render(world);
        window.Swap();
    }

private:
    engine::Window& window;
    engine::GlRenderer& renderer;
    engine::Engine& engine;
};
#endif

void PrintBench(uint64_t frames, double seconds) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench: %llu simulated frames in %.3f s: %.0f frames per second, peak memory %.1f MB\n",
                static_cast<unsigned long long>(frames), seconds, seconds > 0 ? frames / seconds : 0.0,
                usage.ru_maxrss / 1024.0);
}

int Play(const std::string& script, harness::HarnessOptions options, bool window, bool bench) {
    harness::PlayScript player;
    game::AddControlSteps(player);
    game::AddInventorySteps(player);
    auto gameSteps = game::AddGameSteps(player);
    if (!window) {
        harness::Harness harness(options);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = player.RunFile(harness, script, std::cout);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << (ok ? "passed" : "failed") << "\n";
        if (bench) PrintBench(harness.world().time.frameCount, seconds);
        return ok ? 0 : 1;
    }
#ifdef HALVIK_HAS_GL
    engine::Window win;
    engine::WindowOptions windowOptions;
    windowOptions.width = options.screenSize.x;
    windowOptions.height = options.screenSize.y;
    if (const std::string error = win.Open(windowOptions); !error.empty()) {
        std::cerr << "halvik-play: " << error << "\n";
        return 1;
    }
    options.screenSize = win.drawableSize();
    bool ok = false;
    {
        harness::Harness harness(options);
        engine::GlRenderer renderer(win);
        if (!renderer.ready()) {
            std::cerr << "halvik-play: the renderer could not start\n";
            return 1;
        }
        WindowPresenter presenter(win, renderer, harness.engine());
        harness.engine().SetRenderBackend(&presenter);
        player.SetScreenshot([&renderer](const std::string& file) { return renderer.Screenshot(file); });
        ok = player.RunFile(harness, script, std::cout);
        harness.engine().SetRenderBackend(nullptr);
    }
    std::cout << (ok ? "passed" : "failed") << "\n";
    return ok ? 0 : 1;
#else
    std::cerr << "halvik-play: this build has no window renderer\n";
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    harness::HarnessOptions options;
    bool window = false;
    bool bench = false;
    std::optional<glm::ivec2> size;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            window = true;
        } else if (arg == "--screen" && i + 1 < argc) {
            glm::ivec2 s;
            if (!ParseSize(argv[++i], s)) return Usage();
            size = s;
        } else if (arg == "--assets" && i + 1 < argc) {
            options.assetRoot = argv[++i];
        } else if (arg == "--bench") {
            bench = true;
        } else if (arg == "--log") {
            options.echoLog = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            script = arg;
        }
    }
    if (script.empty()) return Usage();
    options.screenSize = size.value_or(window ? glm::ivec2(540, 960) : glm::ivec2(1125, 2436));
    return Play(script, options, window, bench);
}
