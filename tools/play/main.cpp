// halvik-play: plays a script of player steps against the engine, headless by default.
//   halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--data DIR] [--log] [--bench]
//   halvik-play --monkey SEED [--frames N] [--avoid PATH-PART]... [--allow TEXT]... [--screen WxH] [--assets
//   DIR]
//               [--data DIR] [--log]
// Headless, --screen is the virtual screen (default 1125x2436); with --window it is the
// window's size (default 540x960) and every frame is drawn, so `screenshot FILE` works.
// --data keeps the game's data folder (the save) in DIR, across runs; without it each run
// starts in a fresh folder that is removed at the end.
// --bench prints the frames, the wall time, frames per second, the frame time's median and
// 99th percentile, and peak memory.
// --monkey plays N random frames (default 100000) from the title on; see Monkey.h. --avoid
// keeps it off the objects whose path holds the text; --allow lets an error holding the text
// pass (counted).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tests/harness/Harness.h"
#include "tests/harness/PlayScript.h"
#include "tools/play/ControlSteps.h"
#include "tools/play/GameSteps.h"
#include "tools/play/InventorySteps.h"
#include "tools/play/Monkey.h"
#ifdef HALVIK_HAS_GL
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#endif

namespace {

int Usage() {
    std::cerr << "usage: halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--data DIR] [--log] "
                 "[--bench]\n"
                 "       halvik-play --monkey SEED [--frames N] [--avoid PATH-PART]... [--screen WxH] "
                 "[--assets DIR]"
                 " [--data DIR] [--log]\n";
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
    WindowPresenter(engine::Window& window, engine::GlRenderer& renderer, harness::Harness& harness)
        : window(window), renderer(renderer), harness(harness) {}
    void Render(engine::World& world) override {
        engine::Input ignored;
        window.PollEvents(ignored, harness.engine().platform.device);
        renderer.Render(world);
        window.Swap();
    }

private:
    engine::Window& window;
    engine::GlRenderer& renderer;
    harness::Harness& harness;  // a restart swaps its engine
};
#endif

// Times every frame the engine runs (from the end of one to the end of the next) and passes
// the frame on to the drawing backend, if any.
class FrameClock : public engine::RenderBackend {
public:
    explicit FrameClock(engine::RenderBackend* next = nullptr) : next(next) {}
    void Render(engine::World& world) override {
        if (next) next->Render(world);
        const auto now = std::chrono::steady_clock::now();
        if (started) frameSeconds.push_back(std::chrono::duration<double>(now - last).count());
        started = true;
        last = now;
    }
    std::vector<double> frameSeconds;

private:
    engine::RenderBackend* next;
    bool started = false;
    std::chrono::steady_clock::time_point last;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void PrintBench(const char* what, uint64_t frames, double seconds, const FrameClock& clock) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "bench: %llu %s frames in %.3f s: %.0f frames per second, frame time median %.3f ms, "
        "99th percentile %.3f ms, peak memory %.1f MB\n",
        static_cast<unsigned long long>(frames), what, seconds, seconds > 0 ? frames / seconds : 0.0,
        Percentile(clock.frameSeconds, 0.5) * 1000.0, Percentile(clock.frameSeconds, 0.99) * 1000.0,
        usage.ru_maxrss / 1024.0);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Monkey(const game::MonkeyOptions& monkey, const harness::HarnessOptions& options) {
    harness::Harness harness(options);
    FrameClock clock;
    harness.SetRenderBackend(&clock);
    const auto start = std::chrono::steady_clock::now();
    const game::MonkeyResult result = game::RunMonkey(harness, monkey, std::cout);
    const double seconds = SecondsSince(start);
    harness.SetRenderBackend(nullptr);
    std::printf(
        "monkey %u: %llu frames, %llu actions, %d levels started, %d allowed errors, %.1f s: %.0f frames "
        "per second\n",
        monkey.seed, static_cast<unsigned long long>(result.frames),
        static_cast<unsigned long long>(result.actions), result.levelsStarted, result.allowedErrors, seconds,
        seconds > 0 ? static_cast<double>(result.frames) / seconds : 0.0);
    if (!result.ok) std::cout << "monkey " << monkey.seed << " FAILED: " << result.message << "\n";
    std::cout << (result.ok ? "passed" : "failed") << "\n";
    return result.ok ? 0 : 1;
}

int Play(const std::string& script, harness::HarnessOptions options, bool window, bool bench) {
    harness::PlayScript player;
    game::AddControlSteps(player);
    game::AddInventorySteps(player);
    auto gameSteps = game::AddGameSteps(player);
    if (!window) {
        harness::Harness harness(options);
        FrameClock clock;
        if (bench) harness.SetRenderBackend(&clock);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = player.RunFile(harness, script, std::cout);
        const double seconds = SecondsSince(start);
        harness.SetRenderBackend(nullptr);
        std::cout << (ok ? "passed" : "failed") << "\n";
        if (bench) PrintBench("simulated", clock.frameSeconds.size() + 1, seconds, clock);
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
        WindowPresenter presenter(win, renderer, harness);
        FrameClock clock(&presenter);
        harness.SetRenderBackend(&clock);
        player.SetScreenshot([&renderer](const std::string& file) { return renderer.Screenshot(file); });
        const auto start = std::chrono::steady_clock::now();
        ok = player.RunFile(harness, script, std::cout);
        const double seconds = SecondsSince(start);
        harness.SetRenderBackend(nullptr);
        std::cout << (ok ? "passed" : "failed") << "\n";
        if (bench) PrintBench("drawn", clock.frameSeconds.size() + 1, seconds, clock);
    }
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
    std::optional<uint32_t> monkeySeed;
    uint64_t monkeyFrames = 100000;
    std::vector<std::string> monkeyAvoids;
    std::vector<std::string> monkeyAllows;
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
        } else if (arg == "--data" && i + 1 < argc) {
            options.dataFolder = argv[++i];
        } else if (arg == "--monkey" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(argv[++i], &end, 10);
            if (!end || *end != '\0') return Usage();
            monkeySeed = static_cast<uint32_t>(seed);
        } else if (arg == "--allow" && i + 1 < argc) {
            monkeyAllows.push_back(argv[++i]);
        } else if (arg == "--avoid" && i + 1 < argc) {
            monkeyAvoids.push_back(argv[++i]);
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            monkeyFrames = std::strtoull(argv[++i], &end, 10);
            if (!end || *end != '\0' || monkeyFrames == 0) return Usage();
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
    if (std::error_code ec;
        !options.assetRoot.empty() && !std::filesystem::is_directory(options.assetRoot, ec)) {
        std::cerr << "halvik-play: the --assets folder " << options.assetRoot << " does not exist\n";
        return 2;
    }
    options.screenSize = size.value_or(window ? glm::ivec2(540, 960) : glm::ivec2(1125, 2436));
    if (monkeySeed) {
        if (window || !script.empty()) return Usage();
        game::MonkeyOptions monkey;
        monkey.seed = *monkeySeed;
        monkey.frames = monkeyFrames;
        monkey.avoid = monkeyAvoids;
        monkey.allow = monkeyAllows;
        return Monkey(monkey, options);
    }
    if (script.empty()) return Usage();
    return Play(script, options, window, bench);
}
