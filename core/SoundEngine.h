#pragma once
// The game's one way to sound. Level content and the front end play short effects by name;
// the engine itself runs the four background players (the menu music in the menus; a chapter
// drone, chapter ambience and chapter music in the levels), fades them around scene changes
// and applies the player's sound and music switches. Mixing, groups, playlists and fades are
// the audio manager's (engine::AudioSystem); this decides what plays when. A component of the
// start-up objects with a static instance.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSystem;
}

namespace game {

class SoundEngine : public engine::Component {
public:
    static inline SoundEngine* instance = nullptr;

    // ---- names in the audio manager (authored in the start-up scene)
    std::string sfxDynamicSoundGroupId = "SFX";  // the bus of every sound effect
    std::string mainMenuController = "MainMenuMusicController";
    std::string droneController = "DroneController";
    std::string sfxController = "SFXAMBController";  // the chapter ambience
    std::string musicController = "MusicController";
    std::string DronePlaylist = "ChapterDrone";
    std::string MusicPlaylist = "ChapterMusic";
    std::string SoundEffectsPlaylyst = "ChapterAmbience";
    // The controllers whose pauses between songs are dropped when a level's sounds unload.
    std::string musicDelayController = "MusicController";
    std::string effectsDelayController = "SFXAMBController";
    std::string mainMenuMusicPlaylistId = "MainMenuMusic";

    // ---- taken from the tuning asset at Init
    float mainMenuMusicVolume = 0.24f;
    float droneVolume = 0.14f;
    float sfxVolume = 0.3f;
    float musicVolume = 0.22f;
    float fadeInTime = 1.0f;
    float fadeOutTime = 1.0f;
    float startLevelSoundsDelay = 3.0f;
    std::vector<int> realLevelsOrder;

    ~SoundEngine() override;

    // Start-up: the sound set, tuning, the chapter playlists, both switches, and the system
    // events.
    void Init();

    // ---- effects, from anywhere; they go to the world's audio manager, so they sound with
    // or without the start-up objects. A name no group has plays nothing (the audio manager
    // says so in its log).
    // One variation of the group after `delay` seconds at `volume` of the group's volume.
    static void PlaySound(const std::string& id, float volume = 1.0f, float delay = 0.0f,
                          const std::string& variation = "");
    static void FadeOutSound(const std::string& id, float time = 1.0f);
    static void StopSound(const std::string& id);
    // Fades the group's playing voices to `volume`; at 0 they stop at the end. Later plays of
    // the group sound at its own volume again.
    static void FadeSound(const std::string& id, float volume = 1.0f, float time = 1.0f);
    static bool SoundIsPlaying(const std::string& id);

    // ---- the player's switches (after the settings window flipped Model's)
    static void ToggleSfxMute(bool save = true);
    static void ToggleMusicMute(bool save = true);

    // ---- scene changes
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    // ---- chapters
    // The chapter whose backgrounds a play order uses: 1 to 16 by fours, 17 the first, 18 the
    // second, 0 for a level outside the table (which has no resources); -1 loads nothing.
    static int ChapterOfPlayOrder(int playOrder);
    int ChapterOfLevel(int levelId) const;
    void LoadChapterPlaylists(int chapter);
    void UnloadChapterPlaylists();
    // The level's drone, music and ambience, then both switches and a fade in.
    void StartLevelSounds();
    void FadeIn();
    void FadeOut();

    void OnDestroy() override;

private:
    static engine::AudioSystem* Audio();
    void ReloadPlaylist(engine::AudioSystem& audio, const std::string& playlist);

    EventSubscription systemEvents;
};

}  // namespace game
