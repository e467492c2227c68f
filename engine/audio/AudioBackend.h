#pragma once
// What actually makes sound. The audio system decides every start, volume and
// stop in game time; a backend only carries them out, so swapping the device
// for the null backend changes nothing a test can observe.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

using VoiceId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* Name() const = 0;

    // Makes a clip's data ready to play and returns its length in seconds, or
    // nullopt with the reason in `error`.
    virtual std::optional<double> LoadClip(const std::string& file, std::string& error) = 0;
    virtual void ReleaseClip(const std::string& file) = 0;

    // volume is the voice's effective volume, 0..1 (already includes every bus,
    // fade and the master volume).
    virtual void StartVoice(VoiceId voice, const std::string& file, float volume, bool loop) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
};

}  // namespace engine
