#pragma once
// Reads how long a clip lasts straight from its file, without an audio device,
// so voices end at the same game-time frame headless and windowed.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // samples per channel
    double seconds = 0;

    // WAV (PCM, float, extensible) is parsed here; Ogg Vorbis is measured by its
    // decoder. On failure returns nullopt and says what is wrong in `error`.
    static std::optional<AudioFileInfo> Read(const std::string& file, std::string& error);
    static std::optional<AudioFileInfo> ReadWav(const std::string& file, std::string& error);
    static std::optional<AudioFileInfo> ReadOgg(const std::string& file, std::string& error);
};

}  // namespace engine
