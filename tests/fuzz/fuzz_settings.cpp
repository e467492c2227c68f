// Feeds arbitrary bytes to the tuning file's reader as Settings.json. Whatever it reads must
// leave settings the rest of the game can use: derived values finite, look-ups inside the table.
//
// Build and run: as tests/fuzz/fuzz_scene.cpp, target fuzz_settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Settings.h"
#include "engine/log/Log.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::Settings settings = game::Settings::Parse(text, "Settings.json");
    for (int width : {0, 1, 1125, 4096}) {
        settings.Init(width);
        Check(std::isfinite(settings.resolutionMultiplier));
    }
    const int count = static_cast<int>(settings.orderedLevels.size());
    for (int order = -1; order <= count + 1; ++order) {
        const int id = settings.LevelIdAt(order);
        if (order < 1 || order > count) Check(id == 0);
    }
    for (int id : settings.orderedLevels) Check(settings.PlayOrderOf(id) >= 1);
    game::Settings::instance = nullptr;
    engine::Log::Clear();
    return 0;
}
