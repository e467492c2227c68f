#pragma once
// The device backend: every voice is an ordinary mixer channel, background songs
// included, so any number of background players mix at their own volumes. When
// no device can be opened it behaves exactly like the null backend. The mixer
// has one device per process: keep one of these alive at a time.
#include <map>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(int frequency = 44100, int channels = 2, int bufferFrames = 1024);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* Name() const override { return open_ ? "sdl-mixer" : "sdl-mixer (no device)"; }
    bool IsOpen() const { return open_; }

    std::optional<double> LoadClip(const std::string& file, std::string& error) override;
    void ReleaseClip(const std::string& file) override;
    void StartVoice(VoiceId voice, const std::string& file, float volume, bool loop) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;

private:
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    bool open_ = false;
    bool sdlAudioInited_ = false;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    int bytesPerSample_ = 2;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<VoiceId, int> voiceChannels_;
    std::vector<VoiceId> channelVoices_;  // which voice last took each channel
    NullAudioBackend fallback_;
};

}  // namespace engine
