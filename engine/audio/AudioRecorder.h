#pragma once
// Every request the audio system gets and every voice it starts or ends, with
// the game time it happened at. Game tests read it to check "sound X played
// with volume Y" whichever backend is in use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioEvent {
    enum class Kind {
        Play,           // name = group; clip, variation, volume = fraction, delay; voice 0 when nothing plays
        FadeOut,        // name = group, duration
        FadeTo,         // name = group, volume = target, duration
        Stop,           // name = group
        VoiceStart,     // name = group or controller; clip, volume = effective volume
        VoiceEnd,       // name = group or controller; clip
        BusVolume,      // name = bus, volume
        BusFade,        // name = bus, volume = target, duration
        MasterVolume,   // volume
        EffectsMute,    // flag = muted
        PlaylistStart,  // name = controller, playlist
        PlaylistNone,   // name = controller
        ControllerFade,  // name = controller, volume = target, duration
        StopAllPlaylists,
        PlaylistsMute,      // flag = muted
        PauseBetweenSongs,  // name = controller, duration = pause
        StopPendingPauses,  // name = controller
        SongsReset,         // playlist
        SongAdd,            // playlist, clip, flag = loop
        ClipRelease,        // clip
    };

    Kind kind = Kind::Play;
    double time = 0;  // game time of the call
    std::string name;
    std::string clip;
    std::string variation;
    std::string playlist;
    float volume = 0;
    float delay = 0;
    float duration = 0;
    std::uint32_t voice = 0;
    bool flag = false;
};

class AudioRecorder {
public:
    void Add(AudioEvent event);
    void Clear() { events_.clear(); }

    const std::vector<AudioEvent>& Events() const { return events_; }
    // Events of one kind, optionally only those with the given name.
    std::vector<AudioEvent> Find(AudioEvent::Kind kind, std::string_view name = {}) const;
    size_t Count(AudioEvent::Kind kind, std::string_view name = {}) const;
    const AudioEvent* Last(AudioEvent::Kind kind, std::string_view name = {}) const;
    // True when the group was asked to play and a voice was made for it.
    bool WasPlayed(std::string_view group) const;

private:
    std::vector<AudioEvent> events_;
};

}  // namespace engine
