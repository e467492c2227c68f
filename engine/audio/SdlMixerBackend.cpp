/*
 * Plays voices on SDL_mixer channels, one channel per voice, from chunks decoded once per file.
 * While no device is open, clip and voice calls go to fallback_ instead, so the caller still gets
 * clip lengths and can run its timing. channelVoices_ (channel to voice, 0 for none) and
 * voiceChannels_ (voice to channel) mirror each other and must be changed together. A clip that
 * runs out by itself is not reported here, so its entries stay until the channel is reused, the
 * voice is stopped or a release finds them.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioFileInfo.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kFirstChannelCount = 32;

// Clamps, then rounds to the mixer's 0 to 128 scale: 0.7 gives 89.6 + 0.5, cut to 90, where plain
// truncation would give 89.
int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlMixerBackend::SdlMixerBackend(int frequency, int channels, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio system (") + SDL_GetError() + "); sound stays silent");
        return;
    }
    sdlAudioInited_ = true;
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, channels, bufferFrames) != 0) {
        Log::Warning(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                     "); sound stays silent");
        // Undone here because the destructor returns early when the device was not opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioInited_ = false;
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    // Reads back what the device runs at, which may differ from the request; LoadClip derives
    // lengths from these values.
    Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
    bytesPerSample_ = std::max(1, int(SDL_AUDIO_BITSIZE(format)) / 8);
    channelVoices_.assign(size_t(Mix_AllocateChannels(kFirstChannelCount)), 0);
    open_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio: device open (") + (driver ? driver : "?") + ", " +
              std::to_string(deviceRate_) + " Hz)");
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    // Playback stops first, and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (sdlAudioInited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> SdlMixerBackend::LoadClip(const std::string& file, std::string& error) {
    if (!open_) return fallback_.LoadClip(file, error);
    // The length comes from the file itself, as headless, so game-time voice ends
    // do not depend on the device's resampling.
    std::string headerError;
    std::optional<AudioFileInfo> info = AudioFileInfo::Read(file, headerError);
    Mix_Chunk* chunk = nullptr;
    auto it = chunks_.find(file);
    if (it != chunks_.end()) {
        chunk = it->second;
    } else {
        chunk = Mix_LoadWAV(file.c_str());
        if (chunk) chunks_[file] = chunk;
    }
    // A readable header is enough for success: without a chunk the voice is timed but silent. Only
    // when both header and mixer fail is the clip an error.
    if (info) {
        if (!chunk)
            Log::Warning("audio: clip '" + file + "' cannot be decoded by the mixer (" + Mix_GetError() +
                         "); it plays silent");
        return info->seconds;
    }
    if (!chunk) {
        error = headerError + "; mixer: " + Mix_GetError();
        return std::nullopt;
    }
    // The mixer converts chunks to the device format, so bytes give time: at 44100 Hz, 2 channels
    // and 2 bytes a sample, 352800 bytes last 2 seconds.
    const double bytesPerSecond = double(deviceRate_) * deviceChannels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? double(chunk->alen) / bytesPerSecond : 0.0;
}

void SdlMixerBackend::ReleaseClip(const std::string& file) {
    if (!open_) return fallback_.ReleaseClip(file);
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return;
    // Freeing a chunk halts the channels playing it; forget those voices first.
    for (int ch = 0; ch < int(channelVoices_.size()); ++ch) {
        if (Mix_GetChunk(ch) == it->second && Mix_Playing(ch)) {
            voiceChannels_.erase(channelVoices_[size_t(ch)]);
            channelVoices_[size_t(ch)] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

// Returns an idle channel, doubling the pool when all are busy (32 becomes 64), or -1 if there is
// still none.
int SdlMixerBackend::FreeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    const int count = Mix_AllocateChannels(int(channelVoices_.size()) * 2);
    channelVoices_.resize(size_t(count), 0);
    return Mix_GroupAvailable(-1);
}

void SdlMixerBackend::StartVoice(VoiceId voice, const std::string& file, float volume, bool loop) {
    if (!open_) return fallback_.StartVoice(voice, file, volume, loop);
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return;  // undecodable: silent, timing still runs in the audio system
    const int ch = FreeChannel();
    if (ch < 0) return;
    // Set before playing, since a channel keeps the volume of its last voice.
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, it->second, loop ? -1 : 0) < 0) {
        Log::WarnOnce("audio-mixer-play",
                      std::string("audio: mixer refused to play (") + Mix_GetError() + ")");
        return;
    }
    // A channel whose clip ran out on its own is reused; the voice that had it is gone.
    const VoiceId previous = channelVoices_[size_t(ch)];
    if (previous != 0) voiceChannels_.erase(previous);
    channelVoices_[size_t(ch)] = voice;
    voiceChannels_[voice] = ch;
}

// Gives -1 unless both maps agree, so a voice whose channel has passed to another cannot change or
// halt the newer sound.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end() || channelVoices_[size_t(it->second)] != voice) return -1;
    return it->second;
}

void SdlMixerBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (!open_) return fallback_.SetVoiceVolume(voice, volume);
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

void SdlMixerBackend::StopVoice(VoiceId voice) {
    if (!open_) return fallback_.StopVoice(voice);
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoices_[size_t(ch)] = 0;
    }
    voiceChannels_.erase(voice);
}

}  // namespace engine
