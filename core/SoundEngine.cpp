/*
 * Turns the game's system events into background playlists and fades, and passes effect calls on
 * to the audio system. Init copies the tuning values, so Settings must be initialised first, and
 * then subscribes to the events. On LevelInited the playlists are filled for the level's chapter
 * and StartLevelSounds is scheduled; after the delay it starts them and fades them in. Leaving a
 * scene cancels that start, fades out and finally detaches the playlists. The audio system is
 * looked up at each use, so without one the calls simply do nothing.
 */
#include "core/SoundEngine.h"

#include "core/CoreRegistrations.h"
#include "core/LevelContext.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "core/WorldService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace game {
namespace {

using SystemEventType = EventManager::SystemEventType;

// The name under which the delayed start is scheduled and cancelled; both sides must use the same
// one.
constexpr const char* kStartLevelSounds = "StartLevelSounds";

// The level the LevelInited event carries, else the one registered as loaded; 0 for none.
int LevelIdOf(const Payload& data) {
    // An event without an object, or with one that is not a level, falls through to the current
    // level.
    if (data.Is<engine::Ref<engine::Object>>())
        if (LevelContext* level = data.AsObject<LevelContext>()) return level->LevelId();
    if (LevelContext* level = LevelContext::Current()) return level->LevelId();
    return 0;
}

}  // namespace

SoundEngine::~SoundEngine() {
    // The check keeps an old engine from clearing the pointer of a newer one that has since run
    // Init.
    if (instance == this) instance = nullptr;
}

void SoundEngine::OnDestroy() {
    // The subscription was made with a bare this, so it is given up here, before an event could
    // reach a destroyed component.
    systemEvents.Release();
    if (instance == this) instance = nullptr;
}

engine::AudioSystem* SoundEngine::Audio() {
    engine::AudioSystem* audio = WorldService<engine::AudioSystem>();
    // Nearly every method comes through here, so the warning is keyed to appear once instead of at
    // each sound.
    if (!audio)
        engine::Log::WarnOnce("SoundEngine:no-audio", "SoundEngine: no audio manager; the game is silent");
    return audio;
}

void SoundEngine::Init() {
    instance = this;
    // Values are copied, not referred to: a later change in Settings has no effect here until Init
    // runs again.
    if (const Settings* settings = Settings::instance) {
        if (engine::AudioSystem* audio = Audio()) audio->SetMasterVolume(settings->MasterVolumeAndroid);
        realLevelsOrder = settings->orderedLevels;
        mainMenuMusicVolume = settings->mainMenuMusicVolume;
        droneVolume = settings->droneVolume;
        sfxVolume = settings->sfxVolume;
        musicVolume = settings->musicVolume;
        fadeInTime = settings->fadeInTime;
        fadeOutTime = settings->fadeOutTime;
        startLevelSoundsDelay = settings->startLevelSoundsDelay;
    } else {
        engine::Log::Warning("SoundEngine: no tuning asset; the default volumes and fades are used");
    }
    if (engine::AudioSystem* audio = Audio()) {
        // The authored sound set (audio/groups.json under the audio manager's root), unless
        // whoever set the audio manager up already gave it one.
        if (!audio->FindPlaylist(mainMenuMusicPlaylistId)) audio->LoadConfig();
        // These three are filled per chapter by LoadChapterPlaylists; the main menu's playlist is
        // looked up by its id above.
        audio->AddPlaylist(DronePlaylist);
        audio->AddPlaylist(MusicPlaylist);
        audio->AddPlaylist(SoundEffectsPlaylyst);
    }
    // Applies the player's switches to the audio system. Nothing has changed yet, so nothing is
    // saved.
    ToggleSfxMute(false);
    ToggleMusicMute(false);
    // Comes last so that the first event finds volumes, level order and playlists in place.
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &SoundEngine::HandleSystemEvent);
}

// ---- effects -------------------------------------------------------------------------------

void SoundEngine::PlaySound(const std::string& id, float volume, float delay, const std::string& variation) {
    if (engine::AudioSystem* audio = Audio()) audio->Play(id, volume, delay, variation);
}

void SoundEngine::FadeOutSound(const std::string& id, float time) {
    if (engine::AudioSystem* audio = Audio()) audio->FadeOut(id, time);
}

void SoundEngine::StopSound(const std::string& id) {
    if (engine::AudioSystem* audio = Audio()) audio->Stop(id);
}

void SoundEngine::FadeSound(const std::string& id, float volume, float time) {
    if (engine::AudioSystem* audio = Audio()) audio->FadeTo(id, volume, time);
}

bool SoundEngine::SoundIsPlaying(const std::string& id) {
    engine::AudioSystem* audio = Audio();
    return audio && audio->IsPlaying(id);
}

// ---- switches ------------------------------------------------------------------------------

void SoundEngine::ToggleSfxMute(bool save) {
    // Flips nothing itself: the caller changes Model::isSoundOn first, and this brings the audio
    // system into line with it.
    if (engine::AudioSystem* audio = Audio()) audio->SetEffectsMuted(!Model::isSoundOn);
    // Outside the audio check, so the player's choice is saved even when there is no audio system.
    if (save) SaveLoad::Save();
}

void SoundEngine::ToggleMusicMute(bool save) {
    if (engine::AudioSystem* audio = Audio()) audio->SetPlaylistsMuted(!Model::isMusicOn);
    if (save) SaveLoad::Save();
}

// ---- scene changes -------------------------------------------------------------------------

void SoundEngine::HandleSystemEvent(SystemEventType type, const Payload& data) {
    // May be null, hence the checks around each use of the scheduler.
    engine::World* world = engine::World::Current();
    switch (type) {
        case SystemEventType::LevelSelected:
        case SystemEventType::LevelCompleted:
            // Just a fade: the playlists are stopped and detached later, on SceneUnloaded.
            FadeOut();
            break;
        case SystemEventType::SceneLoadStarted:
            // A level's backgrounds still waiting to start belong to the scene being left.
            if (world) world->scheduler.Cancel(*this, kStartLevelSounds);
            FadeOut();
            break;
        case SystemEventType::LevelInited: {
            ToggleSfxMute(false);
            // A level at index 5 of the order has play order 6 and so chapter 2, which loads
            // "Sound/Drones/Chapter2Drone" and the folders ending in "Ch 02".
            LoadChapterPlaylists(ChapterOfLevel(LevelIdOf(data)));
            // The clips are loaded now and started after the delay. Without a world there is no
            // scheduler, and the level's backgrounds do not start.
            if (world)
                world->scheduler.Invoke(*this, kStartLevelSounds, startLevelSoundsDelay,
                                        [this] { StartLevelSounds(); });
            break;
        }
        case SystemEventType::MainSceneOpened:
            // Leaving the last scene faded the effects bus and the controllers to 0, so they have
            // to be raised again for the menu to be heard.
            FadeIn();
            if (engine::AudioSystem* audio = Audio())
                audio->StartPlaylist(mainMenuController, mainMenuMusicPlaylistId);
            break;
        case SystemEventType::SceneUnloaded:
            // Cancelled before the stop below, or a start still waiting would set the playlists
            // going again after the scene is gone.
            if (world) world->scheduler.Cancel(*this, kStartLevelSounds);
            if (engine::AudioSystem* audio = Audio()) audio->StopAllPlaylists();
            UnloadChapterPlaylists();
            break;
        default:
            break;
    }
}

void SoundEngine::FadeOut() {
    engine::AudioSystem* audio = Audio();
    if (!audio) return;
    // Effects go through a bus and backgrounds through controllers, so both kinds must be faded.
    // FadeIn has to cover the same five, or one would stay at 0.
    audio->FadeBus(sfxDynamicSoundGroupId, 0.0f, fadeOutTime);
    audio->FadeController(mainMenuController, 0.0f, fadeOutTime);
    audio->FadeController(droneController, 0.0f, fadeOutTime);
    audio->FadeController(sfxController, 0.0f, fadeOutTime);
    audio->FadeController(musicController, 0.0f, fadeOutTime);
}

void SoundEngine::FadeIn() {
    engine::AudioSystem* audio = Audio();
    if (!audio) return;
    // The bus goes back to full, while the controllers return to their tuned volumes.
    audio->FadeBus(sfxDynamicSoundGroupId, 1.0f, fadeInTime);
    audio->FadeController(mainMenuController, mainMenuMusicVolume, fadeInTime);
    audio->FadeController(droneController, droneVolume, fadeInTime);
    audio->FadeController(sfxController, sfxVolume, fadeInTime);
    audio->FadeController(musicController, musicVolume, fadeInTime);
}

// ---- chapters ------------------------------------------------------------------------------

int SoundEngine::ChapterOfPlayOrder(int playOrder) {
    // Integer division that rounds up, four levels to a chapter: 1 to 4 give 1, 5 gives 8 / 4 = 2,
    // and 16 gives 19 / 4 = 4. Play order 0 gives 3 / 4 = 0.
    if (playOrder >= 0 && playOrder <= 16) return (playOrder + 3) / 4;
    // The two epilogue levels borrow the sounds of chapters 1 and 2.
    if (playOrder == 17) return 1;
    if (playOrder == 18) return 2;
    return -1;
}

int SoundEngine::ChapterOfLevel(int levelId) const {
    // Stays 0 for a level the table does not hold, which leads to chapter 0 and not to -1. Such a
    // level therefore replaces the previous playlists, while a level beyond play order 18 keeps
    // them.
    int playOrder = 0;
    for (size_t k = 0; k < realLevelsOrder.size(); ++k)
        if (realLevelsOrder[k] == levelId) {
            playOrder = static_cast<int>(k) + 1;
            break;
        }
    return ChapterOfPlayOrder(playOrder);
}

void SoundEngine::ReloadPlaylist(engine::AudioSystem& audio, const std::string& playlist) {
    if (const engine::Playlist* current = audio.FindPlaylist(playlist)) {
        // A copy, so the loop does not depend on the playlist's own list while clips are released.
        const std::vector<engine::PlaylistSong> songs = current->songs;
        for (const engine::PlaylistSong& song : songs) audio.ReleaseClip(song.clip);
    }
    // Comes after the loop, which needs the old list to know which clips to release.
    audio.ResetSongs(playlist);
}

void SoundEngine::LoadChapterPlaylists(int chapter) {
    if (chapter < 0) return;  // no chapter of its own: the previous playlists stay
    engine::AudioSystem* audio = Audio();
    if (!audio) return;
    // ChapterOfPlayOrder gives at most 4, so one digit after the fixed 0 in the folder names is
    // enough.
    const std::string n = std::to_string(chapter);

    ReloadPlaylist(*audio, DronePlaylist);
    const std::string drone = "Sound/Drones/Chapter" + n + "Drone";
    // A chapter without a drone clip (the empty level's chapter 0) stays silent.
    if (audio->LoadClip(drone)) audio->AddSong(DronePlaylist, drone, true);

    ReloadPlaylist(*audio, MusicPlaylist);
    // The folder decides how many songs there are; an empty result leaves the playlist without
    // songs and logs 0.
    const std::vector<std::string> music = audio->LoadFolder("Sound/Music/Ch 0" + n);
    engine::Log::Info("Music files found " + std::to_string(music.size()));
    for (const std::string& clip : music) audio->AddSong(MusicPlaylist, clip, false);

    ReloadPlaylist(*audio, SoundEffectsPlaylyst);
    const std::vector<std::string> ambience = audio->LoadFolder("Sound/AmbientFX/Ch 0" + n);
    engine::Log::Info("SFX files found " + std::to_string(ambience.size()));
    for (const std::string& clip : ambience) audio->AddSong(SoundEffectsPlaylyst, clip, false);
}

void SoundEngine::UnloadChapterPlaylists() {
    engine::AudioSystem* audio = Audio();
    if (!audio) return;
    // Touches just the level's controllers, not the main menu's. No clip is released here: that
    // happens in ReloadPlaylist when the next chapter is loaded.
    audio->StopPendingPauses(musicDelayController);
    audio->StopPendingPauses(effectsDelayController);
    audio->SetNoPlaylist(droneController);
    audio->SetNoPlaylist(sfxController);
    audio->SetNoPlaylist(musicController);
}

void SoundEngine::StartLevelSounds() {
    if (engine::AudioSystem* audio = Audio()) {
        // The controllers were faded to 0 when the level was selected, so playlists are started
        // first, then the mute switches are applied, and the fade-in comes last.
        audio->StartPlaylist(droneController, DronePlaylist);
        audio->StartPlaylist(musicController, MusicPlaylist);
        audio->StartPlaylist(sfxController, SoundEffectsPlaylyst);
    }
    ToggleSfxMute(false);
    ToggleMusicMute(false);
    FadeIn();
}

// ---- registration ------------------------------------------------------------------------

void RegisterSoundEngine() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Registers the ids of buses, controllers and playlists as fields. Volumes, fade times and the
    // delay are not among them, since Init takes those from Settings.
    registry.Register<SoundEngine>("SoundEngine")
        .Field("sfxDynamicSoundGroupId", &SoundEngine::sfxDynamicSoundGroupId)
        .Field("mainMenuController", &SoundEngine::mainMenuController)
        .Field("droneController", &SoundEngine::droneController)
        .Field("sfxController", &SoundEngine::sfxController)
        .Field("musicController", &SoundEngine::musicController)
        .Field("DronePlaylist", &SoundEngine::DronePlaylist)
        .Field("MusicPlaylist", &SoundEngine::MusicPlaylist)
        .Field("SoundEffectsPlaylyst", &SoundEngine::SoundEffectsPlaylyst)
        .Field("musicDelayController", &SoundEngine::musicDelayController)
        .Field("effectsDelayController", &SoundEngine::effectsDelayController)
        .Field("mainMenuMusicPlaylistId", &SoundEngine::mainMenuMusicPlaylistId);
}

}  // namespace game
