/*
 * Remembers which clips are loaded and which voices sound, with no device behind them; a clip's
 * length is read from its audio file.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioFileInfo.h"

namespace engine {

std::optional<double> NullAudioBackend::LoadClip(const std::string& file, std::string& error) {
    std::optional<AudioFileInfo> info = AudioFileInfo::Read(file, error);
    if (!info) return std::nullopt;
    clips_.insert(file);
    return info->seconds;
}

void NullAudioBackend::ReleaseClip(const std::string& file) { clips_.erase(file); }

void NullAudioBackend::StartVoice(VoiceId voice, const std::string& file, float volume, bool loop) {
    voices_[voice] = ActiveVoice{file, volume, loop};
}

// A volume for a voice not in the map is dropped, so a stopped voice is not created again.
void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::StopVoice(VoiceId voice) { voices_.erase(voice); }

}  // namespace engine
