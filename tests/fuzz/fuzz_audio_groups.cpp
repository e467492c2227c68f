// Feeds arbitrary bytes to the sound list's reader as audio/groups.json; a list that reads is
// loaded into an audio system without a device, and every group and playlist is played for a
// few updates.
//
// Build and run: as tests/fuzz/fuzz_scene.cpp, target fuzz_audio_groups.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioConfig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"

namespace {

std::string& TempFile() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    std::string pattern = "/tmp/fuzz-audio-groups-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    TempFile() = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::AudioConfig> config = engine::AudioConfig::Parse(text, "audio/groups.json");
    if (config && !TempFile().empty()) {
        std::ofstream(TempFile(), std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(size));
        engine::AudioSystem audio(std::make_unique<engine::NullAudioBackend>());
        audio.SetAssetRoot(std::string(HALVIK_ASSET_DIR));
        audio.SetRandomSeed(1);
        if (audio.LoadConfig(TempFile())) {
            for (const engine::SoundGroup& group : config->groups) audio.Play(group.name);
            for (int i = 0; i < 5; ++i) audio.Update(0.25f);
        }
    }
    engine::Log::Clear();
    return 0;
}
