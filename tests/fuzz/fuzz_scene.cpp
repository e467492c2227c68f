// Feeds arbitrary bytes to the scene reader as a scene file, with every component type of the
// game registered and the real prefabs at hand; a scene that loads is made live and runs a few
// frames, so fields the loader accepted are also exercised by the components' first updates.
//
// Build and run: see .ci/run (the fuzz build) or, by hand,
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DHALVIK_FUZZ=ON -DHALVIK_BENCH=OFF
//       -DHALVIK_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
//   cmake --build build-fuzz --target fuzz_scene
//   build-fuzz/fuzz_scene -max_total_time=30 CORPUS_DIR
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "boot/GameBoot.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/Log.h"
#include "tests/harness/Harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<engine::Json> document = engine::JsonReader::Parse(text, "scenes/Fuzz.json", error);
    if (!document) return 0;

    // A fresh game per input: no state of one input leaks into the next.
    game::ResetGameState();
    auto h = std::make_unique<harness::Harness>();
    game::RegisterGameComponents();
    engine::SceneLoader loader(h->engine().resources);
    std::unique_ptr<engine::Scene> scene = loader.LoadDocument(*document, "scenes/Fuzz.json", "Fuzz");
    if (scene) {
        h->world().scenes.InstallScene(std::move(scene));
        h->Frames(3);
    }
    h.reset();
    game::ResetGameState();
    engine::Log::Clear();
    return 0;
}
