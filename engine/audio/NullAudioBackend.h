#pragma once
// The headless backend: no device, but it keeps what would be sounding so tests
// can see exactly what the speakers would get.
#include <map>
#include <set>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    struct ActiveVoice {
        std::string file;
        float volume = 0;
        bool loop = false;
    };

    const char* Name() const override { return "null"; }

    std::optional<double> LoadClip(const std::string& file, std::string& error) override;
    void ReleaseClip(const std::string& file) override;
    void StartVoice(VoiceId voice, const std::string& file, float volume, bool loop) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;

    const std::map<VoiceId, ActiveVoice>& ActiveVoices() const { return voices_; }
    bool IsClipLoaded(const std::string& file) const { return clips_.count(file) != 0; }

private:
    std::map<VoiceId, ActiveVoice> voices_;
    std::set<std::string> clips_;
};

}  // namespace engine
