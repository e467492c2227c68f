#pragma once
// The game's audio manager: named sound groups with variations, buses, a master
// volume, playlists and the playlist controllers that play them. Every start,
// fade and end is computed in game time from Update's delta, so a headless run
// hears exactly what a windowed one would, frame for frame.
//
// Volumes: a group voice sounds at
//   group volume (or where a group fade has taken it) x play fraction x bus volume x master,
// and at 0 while effects are muted; a song at controller volume x master, and at 0
// while playlists are muted. Muted voices keep running, so unmuting resumes them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/FadedVolume.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"

namespace engine {

// What tests (and debug views) can see of one voice.
struct VoiceInfo {
    VoiceId id = 0;
    std::string owner;  // the group, or the controller for a song
    bool isSong = false;
    std::string clip;
    std::string variation;
    bool started = false;  // false while its delay (or a pause between songs) runs
    bool loop = false;
    float volume = 0;  // effective volume; 0 until started
    double startAt = 0;
    double endAt = 0;  // game time a non-looping voice ends
};

class AudioSystem {
public:
    // Without a backend, the null backend is used.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // ---- set-up
    void SetAssetRoot(std::string root) { assetRoot_ = std::move(root); }
    const std::string& AssetRoot() const { return assetRoot_; }
    // Adds the file's buses, groups, controllers and playlists to what is there;
    // false when the file is missing or not JSON (logged).
    bool LoadConfig(const std::string& file);
    bool LoadConfig() { return LoadConfig(assetRoot_ + "/audio/groups.json"); }
    void AddBus(const std::string& name, float volume = 1);
    void AddGroup(SoundGroup group);  // replaces a group of the same name
    void AddController(const std::string& name, float volume = 1);
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    // ---- frame: advance game time by dt seconds (the game-time delta)
    void Update(float dt);
    double Now() const { return now_; }

    // ---- groups
    // Plays one variation of the group after `delay` seconds at `volumeFraction`
    // of the group's volume; with `variation`, that variation. Returns the voice,
    // or 0 when nothing plays (missing group, variation or clip: warned once).
    VoiceId Play(const std::string& group, float volumeFraction = 1, float delay = 0,
                 const std::string& variation = "");
    // Fades every voice of the group to silence over `time`, then stops them.
    // Voices still waiting for their delay are dropped.
    void FadeOut(const std::string& group, float time);
    // Fades the group's sounding voices to `volume` (in place of the group's volume)
    // over `time`; with 0 they stop at the end, as with FadeOut. Voices started
    // later play at the group's own volume.
    void FadeTo(const std::string& group, float volume, float time);
    void Stop(const std::string& group);
    // True while any voice of the group sounds, or waits for its delay: the group
    // has been asked to sound and will, so "play unless playing" does not double it.
    bool IsPlaying(const std::string& group) const;
    const SoundGroup* FindGroup(const std::string& group) const;

    // ---- buses and master
    void SetBusVolume(const std::string& bus, float volume);
    void FadeBus(const std::string& bus, float volume, float time);
    float BusVolume(const std::string& bus) const;  // 1 for an unknown bus
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    // Silences every sound group (effects); playlists keep playing.
    void SetEffectsMuted(bool muted);
    bool EffectsMuted() const { return effectsMuted_; }

    // ---- playlists
    void AddPlaylist(const std::string& name, bool repeat = true);  // registers it; no-op when known
    // Gives the playlist a new, empty song list (the clips stay loaded).
    void ResetSongs(const std::string& playlist);
    // Adds a song at the end; a clip that cannot be found is not added (warned once).
    bool AddSong(const std::string& playlist, const std::string& clip, bool loop = false);
    const Playlist* FindPlaylist(const std::string& name) const;

    // ---- playlist controllers (background players, mixed together as ordinary voices)
    // Starts the playlist from its first song; a controller already playing that
    // playlist carries on.
    void StartPlaylist(const std::string& controller, const std::string& playlist);
    void SetNoPlaylist(const std::string& controller);
    void FadeController(const std::string& controller, float volume, float time);
    // Stops every controller's song; each keeps its playlist for a later start.
    void StopAllPlaylists();
    void SetPlaylistsMuted(bool muted);
    bool PlaylistsMuted() const { return playlistsMuted_; }
    // Seconds of silence after each song before the next (0: none).
    void SetPauseBetweenSongs(const std::string& controller, float seconds);
    // Drops a pause under way: the song that would follow it never starts, and the
    // controller stays silent until a playlist is started again.
    void StopPendingPauses(const std::string& controller);
    // Queries; an unknown controller reads as empty, 0 or false.
    std::string ControllerPlaylist(const std::string& controller) const;
    std::string ControllerSong(const std::string& controller) const;  // clip sounding now, or empty
    float ControllerVolume(const std::string& controller) const;
    bool IsControllerPausing(const std::string& controller) const;
    VoiceId ControllerVoice(const std::string& controller) const;

    // ---- clips (paths relative to the asset root; the extension may be left out)
    const AudioClip* LoadClip(const std::string& path);  // nullptr when missing (warned once)
    // Every clip of the folder, sorted by file name; the count is the size.
    std::vector<std::string> LoadFolder(const std::string& folder);
    // Frees the clip's sample data (its voices stop); a later play loads it again.
    void ReleaseClip(const std::string& path);
    bool IsClipLoaded(const std::string& path) const;

    // ---- what is sounding (tests)
    float EffectiveVolume(VoiceId voice) const;  // 0 for a voice not sounding
    std::optional<VoiceInfo> FindVoice(VoiceId voice) const;
    std::vector<VoiceInfo> Voices() const;
    AudioRecorder& Recorder() { return recorder_; }
    const AudioRecorder& Recorder() const { return recorder_; }
    AudioBackend& Backend() { return *backend_; }

private:
    struct Voice {
        VoiceId id = 0;
        bool isSong = false;
        std::string owner;
        std::string bus;
        std::string clipPath;
        std::string file;
        std::string variation;
        float fraction = 1;
        FadedVolume level;  // the group's volume for this voice, where a group fade moves it
        bool stopAtFadeEnd = false;
        bool loop = false;
        double startAt = 0;
        double endAt = 0;
        double endedAt = 0;
        bool started = false;
        float pushed = -1;  // last volume given to the backend
    };
    struct GroupState {
        SoundGroup def;
        size_t nextSequential = 0;
    };
    struct Controller {
        std::string name;
        FadedVolume volume;
        std::string playlist;
        bool active = false;  // plays (or waits between) songs
        size_t nextSong = 0;
        VoiceId voice = 0;
        bool afterSong = false;  // a song ended; the next waits for the pause
        double lastEnd = 0;
        float pause = 0;
    };

    GroupState* Group(const std::string& name, bool warn);
    Controller* FindController(const std::string& name, bool warn);
    const Controller* FindController(const std::string& name) const;
    const SoundVariation* Pick(GroupState& group, const std::string& variation);
    std::string Resolve(const std::string& path) const;
    bool EnsureLoaded(AudioClip& clip);

    // Brings one voice to now: starts it when due, ends it when its clip or its
    // fade says so. False when it has ended (the caller erases it).
    bool Step(Voice& voice);
    void Begin(Voice& voice);
    void End(Voice& voice, double at);
    void EraseVoice(VoiceId id);
    float Effective(const Voice& voice) const;
    void FadeGroup(const std::string& group, float volume, float time);
    void AdvanceController(Controller& controller);
    void StopControllerSong(Controller& controller);
    void SongEnded(const Voice& voice);
    void PushVolumes();
    void Record(AudioEvent event);

    std::unique_ptr<AudioBackend> backend_;
    std::string assetRoot_;
    double now_ = 0;
    VoiceId nextVoice_ = 1;
    float master_ = 1;
    bool effectsMuted_ = false;
    bool playlistsMuted_ = false;
    std::mt19937 random_{5489u};
    std::map<std::string, GroupState> groups_;
    std::map<std::string, FadedVolume> buses_;
    std::map<std::string, Playlist> playlists_;
    std::map<std::string, Controller> controllers_;
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, AudioClip> clips_;        // by resolved file
    std::map<std::string, std::string> clipFiles_;  // asked-for path -> resolved file
    AudioRecorder recorder_;
};

}  // namespace engine
