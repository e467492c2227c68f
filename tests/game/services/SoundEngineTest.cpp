/*
 * Drives the sound component with the game's system events and static calls, then checks the audio
 * system through its recorder of audio events and its live playlists and voices. The fixture loads
 * the settings, creates the component and a fake level, and calls Init once. A LevelInited event
 * carries the level, whose id leads through the play order to a chapter and so to the songs. The
 * recorder keeps adding events until cleared, so tests that count or repeat clear it first. Delays
 * and fades pass only while the harness waits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SoundEngine.h"
#include "engine/audio/AudioSystem.h"
#include "tests/game/services/ServicesFixture.h"

using engine::AudioEvent;
using game::EventManager;
using game::Model;
using game::SoundEngine;
using Kind = engine::AudioEvent::Kind;
using SystemEventType = game::EventManager::SystemEventType;

namespace {

// The menu test pairs these names by index with its list of volumes, so the two must stay in the
// same order.
const std::vector<std::string> kControllers = {"MainMenuMusicController", "DroneController",
                                               "SFXAMBController", "MusicController"};

struct SoundEngineTest : services_test::ServicesFixture {
    SoundEngineTest() {
        // The order matters. Settings::Init publishes the address of this member, so it runs after
        // the assignment, and the sound component takes its volumes and level order from the
        // settings when its own Init runs.
        settings = game::Settings::LoadAsset();
        settings.Init();
        sound = Make<SoundEngine>("SoundEngine");
        level = Make<services_test::FakeLevel>("Level");
        sound->Init();
        // Drops what the setup itself recorded and logged, so each test sees only the results of
        // its own steps.
        audio().Recorder().Clear();
        engine::Log::Clear();
    }

    engine::AudioSystem& audio() { return engine().audio; }
    const engine::AudioRecorder& recorder() { return audio().Recorder(); }

    void LevelInited(int levelId) {
        // The id is set before the event fires, because the handlers run inside the call and the
        // chapter depends on it. The tests read results right after this without running a frame.
        level->id = levelId;
        EventManager::FireSystemEvent(SystemEventType::LevelInited, level);
    }
    // Reads the recorder, not the playlist, so it returns the clips in the order they were added
    // since the last clear, even if they have been removed again.
    std::vector<std::string> SongsAdded(const std::string& playlist) {
        std::vector<std::string> clips;
        for (const AudioEvent& e : recorder().Find(Kind::SongAdd))
            if (e.playlist == playlist) clips.push_back(e.clip);
        return clips;
    }
    // The playlist must exist, as the result of the search is dereferenced at once. Init has
    // created the chapter playlists before any test body runs.
    size_t Songs(const std::string& playlist) { return audio().FindPlaylist(playlist)->songs.size(); }

    game::Settings settings;
    SoundEngine* sound = nullptr;
    services_test::FakeLevel* level = nullptr;
};

TEST_F(SoundEngineTest, InitTakesTheTuningAndTheSwitches) {
    EXPECT_EQ(SoundEngine::instance, sound);
    EXPECT_FLOAT_EQ(audio().MasterVolume(), 0.9f);
    EXPECT_EQ(sound->realLevelsOrder, settings.orderedLevels);
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.22f);
    EXPECT_FLOAT_EQ(sound->startLevelSoundsDelay, 3.0f);
    // The chapter playlists exist before any level has been announced. Levels later change only
    // the songs in them.
    EXPECT_NE(audio().FindPlaylist("ChapterDrone"), nullptr);
    EXPECT_NE(audio().FindPlaylist("ChapterMusic"), nullptr);
    EXPECT_NE(audio().FindPlaylist("ChapterAmbience"), nullptr);
    EXPECT_FALSE(audio().EffectsMuted());
    EXPECT_FALSE(audio().PlaylistsMuted());
}

TEST_F(SoundEngineTest, TheAuthoredSoundSetIsReadOnce) {
    for (const char* group :
         {"ui_tapgeneral", "ui_cameramoveIN", "ui_cameramoveOUT", "ui_itempickup", "ui_gemcollected",
          "ui_pergamentopen", "ui_pergamentclose", "ui_leveltransition", "exitSound", "TrailerHitBassTension",
          "AnimationWhoosh10", "Click"}) {
        // The bus matters as much as the name: leaving a screen fades the SFX bus as a whole, so a
        // group on another bus would miss that fade. Loading each variation's clip also catches a
        // name that matches no sound.
        const engine::SoundGroup* found = audio().FindGroup(group);
        ASSERT_NE(found, nullptr) << group;
        EXPECT_EQ(found->bus, "SFX") << group;
        for (const engine::SoundVariation& v : found->variations)
            EXPECT_NE(audio().LoadClip(v.clip), nullptr) << group << ": " << v.clip;
    }
    // The fixture has already called Init, so this is the second call. Reading the sound set again
    // would add the menu song twice and make the count below 2.
    sound->Init();
    ASSERT_NE(audio().FindPlaylist("MainMenuMusic"), nullptr);
    EXPECT_EQ(audio().FindPlaylist("MainMenuMusic")->songs.size(), 1u);
}

TEST_F(SoundEngineTest, LeavingAScreenFadesEverythingOut) {
    for (SystemEventType type : {SystemEventType::LevelSelected, SystemEventType::LevelCompleted,
                                 SystemEventType::SceneLoadStarted}) {
        // Without this, Last could return the fade of the event tested in the pass before, and an
        // event that does nothing would go unnoticed.
        audio().Recorder().Clear();
        EventManager::FireSystemEvent(type);
        const AudioEvent* bus = recorder().Last(Kind::BusFade, "SFX");
        ASSERT_NE(bus, nullptr) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(bus->volume, 0.0f);
        EXPECT_FLOAT_EQ(bus->duration, 1.0f);
        for (const std::string& controller : kControllers) {
            const AudioEvent* fade = recorder().Last(Kind::ControllerFade, controller);
            ASSERT_NE(fade, nullptr) << controller;
            EXPECT_FLOAT_EQ(fade->volume, 0.0f) << controller;
            EXPECT_FLOAT_EQ(fade->duration, 1.0f) << controller;
        }
    }
}

TEST_F(SoundEngineTest, TheMenuSceneFadesInAndStartsTheMenuMusic) {
    EventManager::FireSystemEvent(SystemEventType::MainSceneOpened);
    const AudioEvent* bus = recorder().Last(Kind::BusFade, "SFX");
    ASSERT_NE(bus, nullptr);
    EXPECT_FLOAT_EQ(bus->volume, 1.0f);
    // The volumes belong to kControllers by position: 0.24 for the menu music, 0.14 for the drone,
    // 0.3 for the ambience and 0.22 for the level music.
    const float targets[] = {0.24f, 0.14f, 0.3f, 0.22f};
    for (size_t i = 0; i < kControllers.size(); ++i) {
        const AudioEvent* fade = recorder().Last(Kind::ControllerFade, kControllers[i]);
        ASSERT_NE(fade, nullptr) << kControllers[i];
        EXPECT_FLOAT_EQ(fade->volume, targets[i]) << kControllers[i];
        EXPECT_FLOAT_EQ(fade->duration, 1.0f) << kControllers[i];
    }
    const AudioEvent* start = recorder().Last(Kind::PlaylistStart, "MainMenuMusicController");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->playlist, "MainMenuMusic");
    // The wait outlasts the fade of one second, so the volume read below has settled on its
    // target.
    h.Wait(1.5f);
    EXPECT_EQ(audio().ControllerSong("MainMenuMusicController"), "Sound/Music/Menu/MainMenuTheme");
    EXPECT_NEAR(audio().ControllerVolume("MainMenuMusicController"), 0.24f, 1e-4f);
}

TEST_F(SoundEngineTest, ALevelUsesTheResourcesOfItsChapter) {
    struct Case {
        int levelId;
        int chapter;  // play orders: 13 is 4th, 3 is 5th, 12 is 16th, 17 and 18 the epilogue
    };
    // Four levels make a chapter, counted by play order and not by id. Level 5 is played 9th,
    // which puts it in chapter 3, and level 12 is 16th, in chapter 4. The last two levels, 17th
    // and 18th, use the sounds of chapters 1 and 2 again.
    for (const Case c : {Case{16, 1}, Case{13, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{12, 4},
                         Case{17, 1}, Case{18, 2}}) {
        audio().Recorder().Clear();
        LevelInited(c.levelId);
        const std::string n = std::to_string(c.chapter);
        EXPECT_EQ(SongsAdded("ChapterDrone"), std::vector<std::string>{"Sound/Drones/Chapter" + n + "Drone"})
            << c.levelId;
        const std::vector<std::string> music = SongsAdded("ChapterMusic");
        ASSERT_EQ(music.size(), 2u) << c.levelId;
        // The theme ending in A has to come first and the ambience ending in B second, so the
        // order in which the clips are added is part of the check.
        EXPECT_EQ(music[0], "Sound/Music/Ch 0" + n + "/Ch0" + n + "_Theme_A.wav");
        const std::vector<std::string> ambience = SongsAdded("ChapterAmbience");
        ASSERT_EQ(ambience.size(), 2u) << c.levelId;
        EXPECT_EQ(ambience[1], "Sound/AmbientFX/Ch 0" + n + "/Ch0" + n + "_Ambience_B.wav");
        // The same playlist serves each pass of the loop. A count of 1 shows that the drone of the
        // level before was removed and not just added to.
        EXPECT_EQ(Songs("ChapterDrone"), 1u);
        EXPECT_TRUE(audio().FindPlaylist("ChapterDrone")->songs[0].loop);
        EventManager::FireSystemEvent(SystemEventType::SceneUnloaded);
    }
    EXPECT_TRUE(engine::Log::Contains("Music files found 2"));
    EXPECT_TRUE(engine::Log::Contains("SFX files found 2"));
}

TEST_F(SoundEngineTest, ChaptersByPlayOrder) {
    struct Case {
        int playOrder;
        int chapter;
    };
    // From 1 to 16 the results match (order - 1) / 4 + 1 in whole numbers: 12 gives 3 and 13 gives
    // 4. Order 0, which stands for a level outside the table, gives chapter 0, while orders below
    // 0 or above 18 give -1.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}, Case{9, 3}, Case{12, 3},
                         Case{13, 4}, Case{16, 4}, Case{17, 1}, Case{18, 2}, Case{19, -1}, Case{-2, -1}})
        EXPECT_EQ(SoundEngine::ChapterOfPlayOrder(c.playOrder), c.chapter) << c.playOrder;
    EXPECT_EQ(sound->ChapterOfLevel(20), 0);  // the empty level is not in the table
}

TEST_F(SoundEngineTest, TheBackgroundsStartAfterTheDelayAndFadeIn) {
    LevelInited(16);
    // The delay is 3 seconds, so nothing may have started at 2.5, and all three backgrounds must
    // have started by 3.5.
    h.Wait(2.5f);
    EXPECT_EQ(recorder().Count(Kind::PlaylistStart, "DroneController"), 0u);
    h.Wait(1.0f);
    const AudioEvent* drone = recorder().Last(Kind::PlaylistStart, "DroneController");
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->playlist, "ChapterDrone");
    EXPECT_EQ(recorder().Last(Kind::PlaylistStart, "MusicController")->playlist, "ChapterMusic");
    EXPECT_EQ(recorder().Last(Kind::PlaylistStart, "SFXAMBController")->playlist, "ChapterAmbience");
    EXPECT_FLOAT_EQ(recorder().Last(Kind::ControllerFade, "DroneController")->volume, 0.14f);
    // The fade starts from silence, so time has to pass before the voice has a volume above zero.
    h.Wait(2.0f);
    EXPECT_EQ(audio().ControllerSong("DroneController"), "Sound/Drones/Chapter1Drone");
    EXPECT_GT(audio().EffectiveVolume(audio().ControllerVoice("DroneController")), 0.0f);
}

TEST_F(SoundEngineTest, TheEmptyLevelHasSilentBackgrounds) {
    // Level 20 has no play order and so falls into chapter 0, which has no sounds. The playlists
    // still exist but stay empty.
    LevelInited(20);
    EXPECT_EQ(Songs("ChapterDrone"), 0u);
    EXPECT_EQ(Songs("ChapterMusic"), 0u);
    EXPECT_EQ(Songs("ChapterAmbience"), 0u);
    EXPECT_TRUE(engine::Log::Contains("Music files found 0"));
    // Waits past the start delay of 3 seconds, so the silence comes from the empty playlists and
    // not from checking too early.
    h.Wait(4.0f);
    EXPECT_EQ(audio().ControllerSong("DroneController"), "");
    EXPECT_EQ(audio().ControllerSong("MusicController"), "");
}

TEST_F(SoundEngineTest, ANewChapterReplacesTheSongsAndReleasesTheOldClips) {
    LevelInited(16);
    EventManager::FireSystemEvent(SystemEventType::SceneUnloaded);
    // Cleared after the unload, so the counts below belong to the second level alone. The old
    // clips are therefore released when the next level replaces them, not when the scene goes
    // away.
    audio().Recorder().Clear();
    LevelInited(3);
    EXPECT_EQ(recorder().Count(Kind::ClipRelease), 5u);  // one drone, two songs, two ambiences
    // One reset for each of the three chapter playlists.
    EXPECT_EQ(recorder().Count(Kind::SongsReset), 3u);
    EXPECT_EQ(audio().FindPlaylist("ChapterDrone")->songs[0].clip, "Sound/Drones/Chapter2Drone");
}

TEST_F(SoundEngineTest, UnloadingASceneStopsAndDetachesTheBackgrounds) {
    LevelInited(14);
    // Lets the delay of 3 seconds run out first, so the controllers really have a playlist to give
    // up.
    h.Wait(3.5f);
    audio().Recorder().Clear();
    EventManager::FireSystemEvent(SystemEventType::SceneUnloaded);
    EXPECT_EQ(recorder().Count(Kind::StopAllPlaylists), 1u);
    EXPECT_EQ(recorder().Count(Kind::StopPendingPauses, "MusicController"), 1u);
    EXPECT_EQ(recorder().Count(Kind::StopPendingPauses, "SFXAMBController"), 1u);
    for (const char* controller : {"DroneController", "SFXAMBController", "MusicController"}) {
        EXPECT_EQ(recorder().Count(Kind::PlaylistNone, controller), 1u) << controller;
        EXPECT_EQ(audio().ControllerPlaylist(controller), "") << controller;
    }
    // Only the three chapter controllers are detached. The menu's controller gets no such event.
    EXPECT_EQ(recorder().Count(Kind::PlaylistNone, "MainMenuMusicController"), 0u);
}

TEST_F(SoundEngineTest, ASceneLoadCancelsTheLevelSoundsStillToCome) {
    for (SystemEventType leave : {SystemEventType::SceneLoadStarted, SystemEventType::SceneUnloaded}) {
        audio().Recorder().Clear();
        LevelInited(16);
        h.Wait(1.0f);
        EventManager::FireSystemEvent(leave);
        // Together with the second before the event this makes 4 seconds, past the 3 second delay.
        // A start that had not been cancelled would have been recorded by now.
        h.Wait(3.0f);
        EXPECT_EQ(recorder().Count(Kind::PlaylistStart, "DroneController"), 0u) << static_cast<int>(leave);
        EXPECT_EQ(audio().ControllerSong("MusicController"), "") << static_cast<int>(leave);
    }
}

TEST_F(SoundEngineTest, WithMusicOffTheBackgroundsStartMutedUntilItIsOn) {
    // Set after Init has run, so the mute expected below shows that the switch is read again when
    // a level starts.
    Model::isMusicOn = false;
    LevelInited(16);
    h.Wait(5.0f);
    EXPECT_TRUE(audio().PlaylistsMuted());
    const engine::VoiceId drone = audio().ControllerVoice("DroneController");
    // Voice id 0 means that no voice is playing. Muted music still starts and holds a voice at
    // volume 0, so switching it on makes this same voice audible without starting the song again.
    ASSERT_NE(drone, 0u);
    EXPECT_FLOAT_EQ(audio().EffectiveVolume(drone), 0.0f);
    Model::isMusicOn = true;
    SoundEngine::ToggleMusicMute(false);
    EXPECT_FALSE(audio().PlaylistsMuted());
    EXPECT_GT(audio().EffectiveVolume(drone), 0.0f);
}

TEST_F(SoundEngineTest, WithSoundOffEffectsAreSilentButTheBackgroundsPlay) {
    // Effects and playlists are muted separately, so this switch must silence the item sound and
    // leave the drone audible.
    Model::isSoundOn = false;
    LevelInited(16);
    EXPECT_TRUE(audio().EffectsMuted());
    h.Wait(5.0f);
    SoundEngine::PlaySound("ui_itempickup");
    // The request is recorded even while effects are muted, which gives the test a voice whose
    // volume it can read.
    h.Frames(2);
    const AudioEvent* play = recorder().Last(Kind::Play, "ui_itempickup");
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(audio().EffectiveVolume(play->voice), 0.0f);
    EXPECT_GT(audio().EffectiveVolume(audio().ControllerVoice("DroneController")), 0.0f);
}

TEST_F(SoundEngineTest, EffectsReachTheAudioManagerByName) {
    // The arguments after the name are volume and delay, and the later call adds a variation.
    SoundEngine::PlaySound("ui_tapgeneral", 0.75f, 0.5f);
    const AudioEvent* play = recorder().Last(Kind::Play, "ui_tapgeneral");
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->volume, 0.75f);
    EXPECT_FLOAT_EQ(play->delay, 0.5f);
    // No time has passed, so the delay of half a second is still running. A sound waiting to start
    // already counts as playing.
    EXPECT_TRUE(SoundEngine::SoundIsPlaying("ui_tapgeneral"));
    SoundEngine::StopSound("ui_tapgeneral");
    EXPECT_FALSE(SoundEngine::SoundIsPlaying("ui_tapgeneral"));
    SoundEngine::PlaySound("Click", 1.0f, 0.0f, "Click_b");
    EXPECT_EQ(recorder().Last(Kind::Play, "Click")->variation, "Click_b");
    SoundEngine::FadeOutSound("Click", 0.2f);
    EXPECT_FLOAT_EQ(recorder().Last(Kind::FadeOut, "Click")->duration, 0.2f);
    // A name no group has plays nothing and stops nothing.
    SoundEngine::PlaySound("LVL99_nothing");
    // The request is still recorded, but with voice 0, so an unknown name can be told from a
    // played one.
    EXPECT_EQ(recorder().Last(Kind::Play, "LVL99_nothing")->voice, 0u);
}

TEST_F(SoundEngineTest, FadingAGroupToZeroStopsItAndLaterPlaysSoundNormally) {
    SoundEngine::PlaySound("ui_leveltransition");
    h.Frames(2);
    const engine::VoiceId first = recorder().Last(Kind::Play, "ui_leveltransition")->voice;
    const float normal = audio().EffectiveVolume(first);
    ASSERT_GT(normal, 0.0f);
    SoundEngine::FadeSound("ui_leveltransition", 0.0f, 0.2f);
    // Slightly longer than the fade of 0.2 seconds, so the fade has ended and the voice must be
    // gone.
    h.Wait(0.3f);
    EXPECT_FALSE(SoundEngine::SoundIsPlaying("ui_leveltransition"));
    SoundEngine::PlaySound("ui_leveltransition");
    h.Frames(2);
    const engine::VoiceId second = recorder().Last(Kind::Play, "ui_leveltransition")->voice;
    // The fade may affect only the voice that was sounding. If it left the group itself at zero,
    // the second play would be silent.
    EXPECT_FLOAT_EQ(audio().EffectiveVolume(second), normal);
}

TEST_F(SoundEngineTest, TheSwitchesSaveWhenAsked) {
    // The path lies in the test's own temporary data folder, so no save exists at the start.
    const std::filesystem::path save = game::SaveLoad::Path();
    // The argument decides whether the progress is written. With false the mute is applied and no
    // file may appear.
    SoundEngine::ToggleSfxMute(false);
    EXPECT_FALSE(std::filesystem::exists(save));
    Model::isSoundOn = false;
    SoundEngine::ToggleSfxMute(true);
    EXPECT_TRUE(audio().EffectsMuted());
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(SoundEngineTest, ADestroyedSoundEngineHearsNoMoreEvents) {
    sound->gameObject().Destroy();
    // The destruction is complete only after a frame has run, so the checks wait for one.
    h.Frames(1);
    EXPECT_EQ(SoundEngine::instance, nullptr);
    audio().Recorder().Clear();
    // The component must have removed its listener by now. Otherwise this event would call into a
    // destroyed object.
    EventManager::FireSystemEvent(SystemEventType::MainSceneOpened);
    EXPECT_EQ(recorder().Count(Kind::PlaylistStart), 0u);
}

}  // namespace
