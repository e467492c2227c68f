#pragma once
// Shared by the audio tests: the fixture sound set, frame stepping at the
// headless rate, and a writer for clips of exact lengths and odd formats.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"

namespace audiotest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::string FixtureRoot() { return std::string(HALVIK_TEST_DIR) + "/fixtures/audio"; }

inline void Frames(engine::AudioSystem& audio, int count) {
    for (int i = 0; i < count; ++i) audio.Update(kFrame);
}

// An audio system on the null backend with the fixture groups, buses,
// playlists and controllers loaded, and a clean log.
inline void LoadFixture(engine::AudioSystem& audio) {
    engine::Log::SetEcho(false);
    audio.SetAssetRoot(FixtureRoot());
    audio.LoadConfig(FixtureRoot() + "/groups.json");
    engine::Log::Clear();
    audio.Recorder().Clear();
}

inline size_t WarningCount(const std::string& fragment) {
    size_t n = 0;
    for (const engine::LogLine& line : engine::Log::Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

struct WavFormat {
    std::uint16_t tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 4000;
    std::uint16_t bits = 8;
};

inline void Put16(std::string& s, std::uint16_t v) {
    s += char(v & 0xff);
    s += char(v >> 8);
}
inline void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
}

// A WAV of `frames` silent frames; `extraChunk` puts a "LIST" chunk of odd size
// before "fmt " to check chunk padding.
inline std::string WavBytes(const WavFormat& f, std::uint32_t frames, bool extraChunk = false) {
    const std::uint16_t blockAlign = std::uint16_t(f.channels * f.bits / 8);
    std::string body = "WAVE";
    if (extraChunk) {
        body += "LIST";
        Put32(body, 3);
        body += std::string("abc") + '\0';
    }
    body += "fmt ";
    const bool extensible = f.tag == 0xFFFE;
    Put32(body, extensible ? 40 : 16);
    Put16(body, f.tag);
    Put16(body, f.channels);
    Put32(body, f.rate);
    Put32(body, f.rate * blockAlign);
    Put16(body, blockAlign);
    Put16(body, f.bits);
    if (extensible) {
        Put16(body, 22);
        Put16(body, f.bits);
        Put32(body, 0);
        body += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    }
    body += "data";
    Put32(body, frames * blockAlign);
    body += std::string(size_t(frames) * blockAlign, f.bits == 8 ? char(0x80) : '\0');
    std::string file = "RIFF";
    Put32(file, std::uint32_t(body.size()));
    return file + body;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("halvik-audio-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace audiotest
