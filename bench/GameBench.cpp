// The game's own figures: start-up to an interactive title menu, headless.
#include <benchmark/benchmark.h>

#include "boot/GameBoot.h"
#include "core/Main.h"
#include "frontend/MainMenu.h"
#include "tests/harness/Harness.h"

namespace {

// From nothing to the title menu taking taps: engine, start-up scene, the start-up sequence,
// the menu scene and the uncovering. Simulated frames run as fast as they can.
void BM_StartupToTitleMenu(benchmark::State& state) {
    game::RegisterGameComponents();
    int frames = 0;
    for (auto _ : state) {
        harness::Harness h;
        h.LoadScene("Start");
        const uint64_t first = h.world().time.frameCount;
        const bool ready = h.RunUntil(
            [] {
                return game::Main::instance && game::Main::instance->onMainScene &&
                       game::MainMenu::instance && game::MainMenu::instance->gameObject().activeInHierarchy();
            },
            20.0f);
        if (!ready) state.SkipWithError("the title menu never opened");
        frames = static_cast<int>(h.world().time.frameCount - first);
    }
    state.counters["simulated_frames"] = frames;
}
BENCHMARK(BM_StartupToTitleMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
