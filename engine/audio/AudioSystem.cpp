/*
 * Runs the game's sounds and music on a clock of its own that only Update moves; the backend just
 * starts, stops and sets the volume of voices. Play and AdvanceController each resolve a clip, put
 * a Voice in `voices_` and hand it to Step, which begins it when due and ends it by time or fade.
 * Sounds take their volume from group, bus and master, songs from their controller and master. A
 * song's end goes back to its controller through SongEnded, and the next song is scheduled from
 * there. Requests are recorded before their names are looked up.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioConfig.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = AudioEvent::Kind;

#ifdef HALVIK_ASSET_DIR
constexpr const char* kDefaultAssetRoot = HALVIK_ASSET_DIR;
#else
constexpr const char* kDefaultAssetRoot = "assets";
#endif

// Songs of zero length in a repeating playlist must not spin one update forever.
constexpr int kMaxSongsPerUpdate = 64;

const char* const kClipExtensions[] = {".wav", ".ogg"};

// "Sound/UI/tap1.wav" gives "tap1". The folder is cut first so that a dot in it does not count,
// and a name that starts with its only dot stays whole.
std::string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsClipFile(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* known : kClipExtensions)
        if (ext == known) return true;
    return false;
}

AudioEvent Event(Kind kind, std::string name = {}) {
    AudioEvent e;
    e.kind = kind;
    e.name = std::move(name);
    return e;
}

}  // namespace

// A null backend is replaced here, so the rest of the class can call `backend_` without checking
// it.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      assetRoot_(kDefaultAssetRoot) {}

// Waiting voices were never handed to the backend, so only started ones are stopped. No end events
// are recorded.
AudioSystem::~AudioSystem() {
    for (auto& [id, voice] : voices_)
        if (voice.started) backend_->StopVoice(id);
}

// ---- set-up -------------------------------------------------------------------

bool AudioSystem::LoadConfig(const std::string& file) {
    std::optional<AudioConfig> config = AudioConfig::Load(file);
    if (!config) return false;
    // Buses come before groups, because AddGroup makes any bus it cannot find at volume 1 and
    // warns.
    for (const AudioConfig::Bus& bus : config->buses) AddBus(bus.name, bus.volume);
    for (const AudioConfig::Controller& c : config->controllers) {
        AddController(c.name, c.volume);
        controllers_[c.name].pause = c.pauseBetweenSongs;
    }
    for (SoundGroup& group : config->groups) AddGroup(std::move(group));
    for (const AudioConfig::PlaylistEntry& entry : config->playlists) {
        // AddPlaylist leaves an existing playlist alone, so `repeat` is set separately and the
        // songs below are appended to whatever it already holds.
        AddPlaylist(entry.playlist.name);
        playlists_[entry.playlist.name].repeat = entry.playlist.repeat;
        for (const PlaylistSong& song : entry.playlist.songs)
            AddSong(entry.playlist.name, song.clip, song.loop);
        if (!entry.folder.empty())
            for (const std::string& clip : LoadFolder(entry.folder))
                AddSong(entry.playlist.name, clip, false);
    }
    Log::Info("audio: " + std::to_string(config->groups.size()) + " sound groups, " +
              std::to_string(config->playlists.size()) + " playlists from '" + file + "'");
    return true;
}

void AudioSystem::AddBus(const std::string& name, float volume) {
    // Replaces the whole entry, so adding a bus again also drops a fade that was running on it.
    buses_.insert_or_assign(name, FadedVolume(std::max(0.0f, volume)));
}

void AudioSystem::AddGroup(SoundGroup group) {
    // Unnamed variations get the clip's stem as their name, which is what Pick compares when a
    // caller asks for one.
    for (SoundVariation& v : group.variations)
        if (v.name.empty()) v.name = FileStem(v.clip);
    if (!group.bus.empty() && buses_.find(group.bus) == buses_.end()) {
        Log::Warning("audio: sound group '" + group.name + "' uses bus '" + group.bus +
                     "', which is not defined; made with volume 1");
        AddBus(group.bus, 1);
    }
    // The key is copied first because the group itself is moved into the map on the next line.
    const std::string name = group.name;
    groups_.insert_or_assign(name, GroupState{std::move(group), 0});
}

void AudioSystem::AddController(const std::string& name, float volume) {
    // For a controller that already exists only the volume changes; its playlist and current song
    // go on.
    Controller& c = controllers_[name];
    c.name = name;
    c.volume.Set(std::max(0.0f, volume));
}

// ---- frame ----------------------------------------------------------------------

void AudioSystem::Update(float dt) {
    // A zero or negative step leaves the clock still, but the rest of the update runs.
    if (dt > 0) now_ += dt;
    // Buses and controllers advance before the voices, so a voice that begins in this update
    // starts at the current volume.
    for (auto& [name, bus] : buses_) bus.Advance(now_);
    for (auto& [name, c] : controllers_) c.volume.Advance(now_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Step(it->second)) {
            ++it;
            continue;
        }
        // SongEnded needs the end time that Step stored in the voice, so it has to run before the
        // erase.
        if (it->second.isSong) SongEnded(it->second);
        it = voices_.erase(it);
    }
    // Runs after the voice loop because it adds voices to the map and needs the song ends found
    // there. A following song is thus scheduled in the same update.
    for (auto& [name, c] : controllers_) AdvanceController(c);
    PushVolumes();
}

// Returns false once the voice has ended; the caller then has to erase it and, for a song, call
// SongEnded.
bool AudioSystem::Step(Voice& voice) {
    if (!voice.started) {
        // The clock is a sum of float steps and can land a hair short of the planned time; the
        // tolerance avoids starting a frame late.
        if (now_ + kAudioTimeEpsilon < voice.startAt) return true;
        Begin(voice);
    }
    // Advance comes first in the condition so that the fade moves on for voices that are not due
    // to stop as well.
    if (voice.level.Advance(now_) && voice.stopAtFadeEnd) {
        End(voice, now_);
        return false;
    }
    if (!voice.loop && now_ + kAudioTimeEpsilon >= voice.endAt) {
        // Ends at the planned time rather than at the clock. A clip due at 10.0 and noticed at
        // 10.02 counts as ended at 10.0, so song gaps do not drift with the frame rate.
        End(voice, voice.endAt);
        return false;
    }
    return true;
}

void AudioSystem::Begin(Voice& voice) {
    auto clip = clips_.find(voice.file);
    if (clip != clips_.end()) EnsureLoaded(clip->second);
    voice.started = true;
    // Remembering what the backend was given lets PushVolumes skip this voice until its volume
    // changes.
    voice.pushed = Effective(voice);
    backend_->StartVoice(voice.id, voice.file, voice.pushed, voice.loop);
    AudioEvent e = Event(Kind::VoiceStart, voice.owner);
    e.clip = voice.clipPath;
    e.variation = voice.variation;
    e.volume = voice.pushed;
    e.voice = voice.id;
    e.flag = voice.loop;
    Record(std::move(e));
}

void AudioSystem::End(Voice& voice, double at) {
    // Set even for a voice that never started, since SongEnded may read it afterwards.
    voice.endedAt = at;
    if (!voice.started) return;  // never sounded: nothing to stop or report
    backend_->StopVoice(voice.id);
    AudioEvent e = Event(Kind::VoiceEnd, voice.owner);
    e.clip = voice.clipPath;
    e.voice = voice.id;
    Record(std::move(e));
}

// Ends a voice outside the update loop. It changes `voices_`, so callers that scan the map gather
// the ids first and call this afterwards.
void AudioSystem::EraseVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    End(it->second, now_);
    if (it->second.isSong) SongEnded(it->second);
    voices_.erase(it);
}

// Songs ignore buses, fractions and the effects mute. For a sound at level 0.8, fraction 0.5, bus
// 0.5 and master 1 the result is 0.2.
float AudioSystem::Effective(const Voice& voice) const {
    if (voice.isSong) {
        // Muting only brings the volume to 0. The voice keeps its timing, so after unmuting it is
        // heard from where it has got to.
        if (playlistsMuted_) return 0;
        const Controller* c = FindController(voice.owner);
        return (c ? c->volume.Value() : 1.0f) * master_;
    }
    if (effectsMuted_) return 0;
    return voice.level.Value() * voice.fraction * BusVolume(voice.bus) * master_;
}

// Called after each change to a volume or a mute, so the change reaches the backend without
// waiting for the next Update.
void AudioSystem::PushVolumes() {
    for (auto& [id, voice] : voices_) {
        if (!voice.started) continue;
        const float v = Effective(voice);
        if (v == voice.pushed) continue;
        voice.pushed = v;
        backend_->SetVoiceVolume(id, v);
    }
}

void AudioSystem::Record(AudioEvent event) {
    event.time = now_;
    recorder_.Add(std::move(event));
}

// ---- groups ---------------------------------------------------------------------

AudioSystem::GroupState* AudioSystem::Group(const std::string& name, bool warn) {
    auto it = groups_.find(name);
    if (it != groups_.end()) return &it->second;
    if (warn) Log::WarnOnce("audio-group:" + name, "audio: no sound group '" + name + "'; nothing plays");
    return nullptr;
}

const SoundGroup* AudioSystem::FindGroup(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? nullptr : &it->second.def;
}

// A named variation bypasses the group's rule and does not move the sequential counter. The
// pointer goes into the group's own list, so it lasts only until that list is replaced.
const SoundVariation* AudioSystem::Pick(GroupState& group, const std::string& variation) {
    const std::vector<SoundVariation>& vars = group.def.variations;
    if (!variation.empty()) {
        for (const SoundVariation& v : vars)
            if (v.name == variation) return &v;
        Log::WarnOnce("audio-variation:" + group.def.name + "/" + variation,
                      "audio: sound group '" + group.def.name + "' has no variation '" + variation +
                          "'; nothing plays");
        return nullptr;
    }
    if (vars.empty()) {
        Log::WarnOnce("audio-empty-group:" + group.def.name,
                      "audio: sound group '" + group.def.name + "' has no variations; nothing plays");
        return nullptr;
    }
    switch (group.def.rule) {
        case SoundGroup::VariationRule::Sequential:
            // The counter only grows and the modulo wraps it: three variations give 0, 1, 2, 0.
            return &vars[group.nextSequential++ % vars.size()];
        case SoundGroup::VariationRule::ByName:
            // Reached only when the caller gave no name; the first variation stands in.
            return &vars.front();
        case SoundGroup::VariationRule::Random:
            break;
    }
    // Plain modulo: mt19937's output is fixed by the standard, distributions are not.
    return &vars[random_() % vars.size()];
}

VoiceId AudioSystem::Play(const std::string& group, float volumeFraction, float delay,
                          const std::string& variation) {
    AudioEvent e = Event(Kind::Play, group);
    e.volume = volumeFraction;
    e.delay = delay;
    e.variation = variation;
    GroupState* g = Group(group, true);
    const SoundVariation* picked = g ? Pick(*g, variation) : nullptr;
    const AudioClip* clip = picked ? LoadClip(picked->clip) : nullptr;
    // An unknown group, a missing variation and an unreadable clip all end here. The request is
    // still recorded, with voice 0, and the caller gets 0.
    if (!clip) {
        Record(std::move(e));
        return 0;
    }
    Voice v;
    v.id = nextVoice_++;
    v.owner = group;
    v.bus = g->def.bus;
    v.clipPath = picked->clip;
    v.file = clip->file;
    v.variation = picked->name;
    v.fraction = std::max(0.0f, volumeFraction);
    v.level.Set(g->def.volume);
    v.loop = g->def.loop;
    v.startAt = now_ + std::max(0.0f, delay);
    // Fixed when the voice is made: a delay of 1 at time 5 with a 2-second clip gives a start at 6
    // and an end at 8.
    v.endAt = v.startAt + clip->seconds;
    e.clip = v.clipPath;
    e.variation = v.variation;
    e.voice = v.id;
    // Recorded before Step so that the Play event comes ahead of the VoiceStart it causes.
    Record(std::move(e));
    const VoiceId id = v.id;
    Voice& placed = voices_.emplace(id, std::move(v)).first->second;
    // Without a delay the voice begins inside this call, and a clip of zero length also ends in
    // it. The returned id may therefore already be gone from `voices_`.
    if (!Step(placed)) voices_.erase(id);
    return id;
}

void AudioSystem::FadeOut(const std::string& group, float time) {
    AudioEvent e = Event(Kind::FadeOut, group);
    e.duration = time;
    Record(std::move(e));
    FadeGroup(group, 0, time);
}

void AudioSystem::FadeTo(const std::string& group, float volume, float time) {
    AudioEvent e = Event(Kind::FadeTo, group);
    e.volume = volume;
    e.duration = time;
    Record(std::move(e));
    FadeGroup(group, volume, time);
}

// Works on the voices that exist now; the group's own volume is untouched, so later plays start at
// it again. The target replaces a voice's level rather than scaling it: a group at 0.8 faded to
// 0.5 plays at 0.5.
void AudioSystem::FadeGroup(const std::string& group, float volume, float time) {
    if (!Group(group, true)) return;
    volume = std::max(0.0f, volume);
    std::vector<VoiceId> ending;
    for (auto& [id, v] : voices_) {
        if (v.isSong || v.owner != group) continue;
        if (!v.started) {
            if (volume <= 0) ending.push_back(id);  // would only ever sound silent
            continue;
        }
        v.level.FadeTo(volume, now_, time);
        // Set on each fade, so a later fade to an audible volume rescues a voice that was fading
        // out.
        v.stopAtFadeEnd = volume <= 0;
        // A fade to silence with no duration ends the voice now instead of at the next Update.
        if (volume <= 0 && time <= 0) ending.push_back(id);
    }
    for (VoiceId id : ending) EraseVoice(id);
    PushVolumes();
}

void AudioSystem::Stop(const std::string& group) {
    Record(Event(Kind::Stop, group));
    if (!Group(group, true)) return;
    std::vector<VoiceId> ending;
    for (const auto& [id, v] : voices_)
        if (!v.isSong && v.owner == group) ending.push_back(id);
    for (VoiceId id : ending) EraseVoice(id);
}

// Voices still waiting out their delay count as playing too.
bool AudioSystem::IsPlaying(const std::string& group) const {
    for (const auto& [id, v] : voices_)
        if (!v.isSong && v.owner == group) return true;
    return false;
}

// ---- buses and master -------------------------------------------------------------

void AudioSystem::SetBusVolume(const std::string& bus, float volume) {
    AudioEvent e = Event(Kind::BusVolume, bus);
    e.volume = volume;
    Record(std::move(e));
    auto it = buses_.find(bus);
    if (it == buses_.end()) {
        Log::WarnOnce("audio-bus:" + bus, "audio: no bus '" + bus + "'");
        return;
    }
    it->second.Set(std::max(0.0f, volume));
    PushVolumes();
}

void AudioSystem::FadeBus(const std::string& bus, float volume, float time) {
    AudioEvent e = Event(Kind::BusFade, bus);
    e.volume = volume;
    e.duration = time;
    Record(std::move(e));
    auto it = buses_.find(bus);
    if (it == buses_.end()) {
        Log::WarnOnce("audio-bus:" + bus, "audio: no bus '" + bus + "'");
        return;
    }
    it->second.FadeTo(std::max(0.0f, volume), now_, time);
    PushVolumes();
}

float AudioSystem::BusVolume(const std::string& bus) const {
    // A group without a bus plays at full bus volume, and so does one whose bus is unknown.
    if (bus.empty()) return 1;
    auto it = buses_.find(bus);
    return it == buses_.end() ? 1.0f : it->second.Value();
}

void AudioSystem::SetMasterVolume(float volume) {
    AudioEvent e = Event(Kind::MasterVolume);
    e.volume = volume;
    Record(std::move(e));
    master_ = std::max(0.0f, volume);
    PushVolumes();
}

void AudioSystem::SetEffectsMuted(bool muted) {
    AudioEvent e = Event(Kind::EffectsMute);
    e.flag = muted;
    Record(std::move(e));
    effectsMuted_ = muted;
    PushVolumes();
}

// ---- playlists ----------------------------------------------------------------------

void AudioSystem::AddPlaylist(const std::string& name, bool repeat) {
    // A second call with the same name changes nothing, not even `repeat`.
    if (playlists_.find(name) != playlists_.end()) return;
    Playlist p;
    p.name = name;
    p.repeat = repeat;
    playlists_.emplace(name, std::move(p));
}

void AudioSystem::ResetSongs(const std::string& playlist) {
    AudioEvent e = Event(Kind::SongsReset);
    e.playlist = playlist;
    Record(std::move(e));
    auto it = playlists_.find(playlist);
    if (it == playlists_.end()) {
        Log::WarnOnce("audio-playlist:" + playlist, "audio: no playlist '" + playlist + "'");
        return;
    }
    // A song that is playing goes on, as its voice holds its own copy of the clip path and file.
    it->second.songs = {};
    // Controllers on this playlist go back to the start, so their next song is the first one of
    // the new list.
    for (auto& [name, c] : controllers_)
        if (c.playlist == playlist) c.nextSong = 0;
}

bool AudioSystem::AddSong(const std::string& playlist, const std::string& clip, bool loop) {
    AudioEvent e = Event(Kind::SongAdd);
    e.playlist = playlist;
    e.clip = clip;
    e.flag = loop;
    Record(std::move(e));
    auto it = playlists_.find(playlist);
    if (it == playlists_.end()) {
        Log::WarnOnce("audio-playlist:" + playlist, "audio: no playlist '" + playlist + "'");
        return false;
    }
    // Loading now keeps clips that are missing or unreadable out of the list, and the caller
    // learns of it from the result.
    if (!LoadClip(clip)) return false;
    it->second.songs.push_back({clip, loop});
    return true;
}

const Playlist* AudioSystem::FindPlaylist(const std::string& name) const {
    auto it = playlists_.find(name);
    return it == playlists_.end() ? nullptr : &it->second;
}

// ---- playlist controllers -------------------------------------------------------------

AudioSystem::Controller* AudioSystem::FindController(const std::string& name, bool warn) {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return &it->second;
    if (warn) Log::WarnOnce("audio-controller:" + name, "audio: no playlist controller '" + name + "'");
    return nullptr;
}

const AudioSystem::Controller* AudioSystem::FindController(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : &it->second;
}

// Gives an active controller its next song when it has none. The loop repeats only when a song
// could not be loaded or ended at once; otherwise the new voice id stops it.
void AudioSystem::AdvanceController(Controller& c) {
    for (int guard = 0; c.active && c.voice == 0 && guard < kMaxSongsPerUpdate; ++guard) {
        auto pl = playlists_.find(c.playlist);
        if (pl == playlists_.end()) {
            c.active = false;
            return;
        }
        const std::vector<PlaylistSong>& songs = pl->second.songs;
        if (songs.empty()) {
            c.afterSong = false;  // songs added later start when they arrive
            return;
        }
        if (c.nextSong >= songs.size()) {
            if (!pl->second.repeat) {
                // The playlist name stays set, so ControllerPlaylist still reports it, while
                // StartPlaylist with the same name begins again because the controller is
                // inactive.
                c.active = false;
                c.afterSong = false;
                return;
            }
            c.nextSong = 0;
        }
        // The index moves on before the load, so a song that fails is passed over and not tried
        // again at once.
        const PlaylistSong song = songs[c.nextSong++];
        const AudioClip* clip = LoadClip(song.clip);
        if (!clip) continue;  // warned once; the next song stands in
        Voice v;
        v.id = nextVoice_++;
        v.isSong = true;
        v.owner = c.name;
        v.clipPath = song.clip;
        v.file = clip->file;
        v.loop = song.loop;
        // The pause counts from the exact end of the last song: an end at 10.0 with a pause of 4
        // starts the next at 14.0. Until then the voice waits unstarted, which is how
        // IsControllerPausing recognises a pause.
        v.startAt = c.afterSong ? c.lastEnd + c.pause : now_;
        v.endAt = v.startAt + clip->seconds;
        c.afterSong = false;
        c.voice = v.id;
        const VoiceId id = v.id;
        Voice& placed = voices_.emplace(id, std::move(v)).first->second;
        if (!Step(placed)) {
            SongEnded(placed);
            voices_.erase(id);
        }
    }
}

void AudioSystem::SongEnded(const Voice& voice) {
    auto it = controllers_.find(voice.owner);
    // Only the controller's current voice counts. StopControllerSong clears that id first, so its
    // own stop falls out here.
    if (it == controllers_.end() || it->second.voice != voice.id) return;
    it->second.voice = 0;
    it->second.afterSong = true;
    it->second.lastEnd = voice.endedAt;
}

void AudioSystem::StopControllerSong(Controller& c) {
    const VoiceId id = c.voice;
    c.voice = 0;  // a stop is no song end: no pause follows it
    c.afterSong = false;
    if (id != 0) EraseVoice(id);
}

void AudioSystem::StartPlaylist(const std::string& controller, const std::string& playlist) {
    AudioEvent e = Event(Kind::PlaylistStart, controller);
    e.playlist = playlist;
    Record(std::move(e));
    Controller* c = FindController(controller, true);
    if (!c) return;
    if (playlists_.find(playlist) == playlists_.end()) {
        Log::WarnOnce("audio-playlist:" + playlist, "audio: no playlist '" + playlist + "'; controller '" +
                                                        controller + "' is left as it was");
        return;
    }
    // Asking again for the playlist that is running does not restart its song.
    if (c->active && c->playlist == playlist) return;
    StopControllerSong(*c);
    c->playlist = playlist;
    c->active = true;
    c->nextSong = 0;
    // Starts the first song within this call instead of at the next Update.
    AdvanceController(*c);
}

void AudioSystem::SetNoPlaylist(const std::string& controller) {
    Record(Event(Kind::PlaylistNone, controller));
    Controller* c = FindController(controller, true);
    if (!c) return;
    StopControllerSong(*c);
    c->playlist.clear();
    c->active = false;
}

void AudioSystem::FadeController(const std::string& controller, float volume, float time) {
    AudioEvent e = Event(Kind::ControllerFade, controller);
    e.volume = volume;
    e.duration = time;
    Record(std::move(e));
    Controller* c = FindController(controller, true);
    if (!c) return;
    c->volume.FadeTo(std::max(0.0f, volume), now_, time);
    PushVolumes();
}

void AudioSystem::StopAllPlaylists() {
    Record(Event(Kind::StopAllPlaylists));
    for (auto& [name, c] : controllers_) {
        StopControllerSong(c);
        // The playlist name is kept, unlike in SetNoPlaylist; starting the same playlist later
        // begins at its first song.
        c.active = false;
    }
}

void AudioSystem::SetPlaylistsMuted(bool muted) {
    AudioEvent e = Event(Kind::PlaylistsMute);
    e.flag = muted;
    Record(std::move(e));
    playlistsMuted_ = muted;
    PushVolumes();
}

void AudioSystem::SetPauseBetweenSongs(const std::string& controller, float seconds) {
    AudioEvent e = Event(Kind::PauseBetweenSongs, controller);
    e.duration = seconds;
    Record(std::move(e));
    // A song already waiting keeps the start time worked out from the old pause; the new value
    // applies from the next gap.
    if (Controller* c = FindController(controller, true)) c->pause = std::max(0.0f, seconds);
}

void AudioSystem::StopPendingPauses(const std::string& controller) {
    Record(Event(Kind::StopPendingPauses, controller));
    Controller* c = FindController(controller, true);
    if (!c || c->voice == 0) return;
    auto it = voices_.find(c->voice);
    // A song that has begun is left alone; only one waiting out its pause is dropped.
    if (it == voices_.end() || it->second.started) return;
    voices_.erase(it);
    c->voice = 0;
    // Without this the next Update would schedule another song right away.
    c->active = false;
    c->afterSong = false;
}

std::string AudioSystem::ControllerPlaylist(const std::string& controller) const {
    const Controller* c = FindController(controller);
    return c ? c->playlist : std::string();
}

std::string AudioSystem::ControllerSong(const std::string& controller) const {
    const Controller* c = FindController(controller);
    if (!c || c->voice == 0) return {};
    auto it = voices_.find(c->voice);
    // A song waiting for its pause to end gives an empty result, as nothing is heard yet.
    return it != voices_.end() && it->second.started ? it->second.clipPath : std::string();
}

float AudioSystem::ControllerVolume(const std::string& controller) const {
    const Controller* c = FindController(controller);
    return c ? c->volume.Value() : 0.0f;
}

bool AudioSystem::IsControllerPausing(const std::string& controller) const {
    const Controller* c = FindController(controller);
    if (!c || c->voice == 0) return false;
    auto it = voices_.find(c->voice);
    return it != voices_.end() && !it->second.started;
}

VoiceId AudioSystem::ControllerVoice(const std::string& controller) const {
    const Controller* c = FindController(controller);
    return c ? c->voice : 0;
}

// ---- clips ------------------------------------------------------------------------------

std::string AudioSystem::Resolve(const std::string& path) const {
    if (path.empty()) return {};
    const fs::path given(path);
    const fs::path full = given.is_absolute() ? given : fs::path(assetRoot_) / given;
    std::error_code ec;
    // The exact name wins, then .wav, then .ogg. Extensions are appended, not swapped, so "a.b" is
    // tried as "a.b.wav".
    if (fs::is_regular_file(full, ec)) return full.string();
    for (const char* ext : kClipExtensions) {
        const fs::path candidate = full.string() + ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

bool AudioSystem::EnsureLoaded(AudioClip& clip) {
    if (clip.loaded) return true;
    // A file that failed once is not tried again, so a broken clip costs one load and not one for
    // each play.
    if (clip.unreadable) return false;
    std::string error;
    std::optional<double> seconds = backend_->LoadClip(clip.file, error);
    if (!seconds) {
        clip.unreadable = true;
        Log::WarnOnce("audio-clip:" + clip.file,
                      "audio: clip '" + clip.file + "' is unreadable (" + error + "); it plays silence");
        return false;
    }
    clip.seconds = *seconds;
    clip.loaded = true;
    return true;
}

const AudioClip* AudioSystem::LoadClip(const std::string& path) {
    auto known = clipFiles_.find(path);
    std::string file;
    if (known != clipFiles_.end()) {
        file = known->second;
    } else {
        file = Resolve(path);
        // Misses are cached as an empty path too, so a file that appears on disk later is not
        // found under a name already tried.
        clipFiles_.emplace(path, file);
        if (file.empty())
            Log::WarnOnce("audio-clip:" + path, "audio: clip '" + path + "' not found under '" + assetRoot_ +
                                                    "' (as named, .wav or .ogg); it plays silence");
    }
    if (file.empty()) return nullptr;
    // Keyed by the resolved file, so "Sound/UI/tap1" and "Sound/UI/tap1.wav" share one clip when
    // both lead to the same file.
    auto [it, inserted] = clips_.try_emplace(file);
    if (inserted) {
        it->second.path = path;
        it->second.file = file;
    }
    return EnsureLoaded(it->second) ? &it->second : nullptr;
}

// Lists the folder's own clips without going into subfolders, and returns only those that load.
// Trailing slashes are cut so that the joined paths have a single separator.
std::vector<std::string> AudioSystem::LoadFolder(const std::string& folder) {
    std::string clean = folder;
    while (!clean.empty() && clean.back() == '/') clean.pop_back();
    const fs::path dir = fs::path(assetRoot_) / clean;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::WarnOnce("audio-folder:" + clean,
                      "audio: clip folder '" + clean + "' not found under '" + assetRoot_ + "'");
        return {};
    }
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && IsClipFile(it->path()))
            names.push_back(it->path().filename().string());
    // Directory order is unspecified, so sorting makes the song order repeatable. It compares
    // characters, which puts "10.wav" before "2.wav".
    std::sort(names.begin(), names.end());
    std::vector<std::string> clips;
    for (const std::string& name : names) {
        std::string path = clean.empty() ? name : clean + "/" + name;
        if (LoadClip(path)) clips.push_back(std::move(path));
    }
    return clips;
}

void AudioSystem::ReleaseClip(const std::string& path) {
    auto known = clipFiles_.find(path);
    const std::string file = known != clipFiles_.end() ? known->second : Resolve(path);
    auto clip = clips_.find(file);
    if (file.empty() || clip == clips_.end() || !clip->second.loaded) return;
    AudioEvent e = Event(Kind::ClipRelease);
    e.clip = path;
    Record(std::move(e));
    std::vector<VoiceId> ending;
    // Compares files rather than the given path, so voices started under another spelling of the
    // name end too, as do waiting ones.
    for (const auto& [id, v] : voices_)
        if (v.file == file) ending.push_back(id);
    for (VoiceId id : ending) EraseVoice(id);
    // The voices are stopped first so that none still uses the clip when the backend lets it go.
    backend_->ReleaseClip(file);
    // The entry stays with its loaded flag cleared, so the next LoadClip loads the file again.
    clip->second.loaded = false;
}

// Only looks: it neither loads the clip nor caches the resolved path.
bool AudioSystem::IsClipLoaded(const std::string& path) const {
    auto known = clipFiles_.find(path);
    const std::string file = known != clipFiles_.end() ? known->second : Resolve(path);
    auto clip = clips_.find(file);
    return clip != clips_.end() && clip->second.loaded;
}

// ---- what is sounding -----------------------------------------------------------------------

float AudioSystem::EffectiveVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.started ? Effective(it->second) : 0.0f;
}

// Returns a copy that stays valid after the voice ends. For a looping voice `endAt` is just one
// clip length after the start and does not end it.
std::optional<VoiceInfo> AudioSystem::FindVoice(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    const Voice& v = it->second;
    VoiceInfo info;
    info.id = v.id;
    info.owner = v.owner;
    info.isSong = v.isSong;
    info.clip = v.clipPath;
    info.variation = v.variation;
    info.started = v.started;
    info.loop = v.loop;
    info.volume = v.started ? Effective(v) : 0.0f;
    info.startAt = v.startAt;
    info.endAt = v.endAt;
    return info;
}

std::vector<VoiceInfo> AudioSystem::Voices() const {
    std::vector<VoiceInfo> all;
    // The id comes from the map being walked, so the optional always holds a value here.
    for (const auto& [id, v] : voices_) all.push_back(*FindVoice(id));
    return all;
}

}  // namespace engine
