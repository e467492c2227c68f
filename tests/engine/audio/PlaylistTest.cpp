/*
 * Checks how a controller walks through a playlist: when songs change, how long it pauses, what
 * repeats, and what stopping or muting leaves behind. Tests start a playlist on a named
 * controller, step whole frames and ask which song is sounding. The recorder's VoiceStart events
 * count songs begun over the whole run. Because songs end on exact frames, the clip lengths noted
 * below decide the frame numbers used in the tests.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioEvent;
using engine::AudioSystem;
using namespace audiotest;

namespace {
const std::string kFirst = "Sound/Music/Ch 01/a_first.wav";    // 0.25 s
const std::string kSecond = "Sound/Music/Ch 01/b_second.wav";  // 0.5 s
const std::string kThird = "Sound/Music/Ch 01/c_third.wav";    // 0.75 s
}  // namespace

TEST(Playlist, SongsPlayInTurnWithThePauseBetween) {
    AudioSystem audio;
    LoadFixture(audio);  // MusicController pauses 1 s between songs
    audio.StartPlaylist("MusicController", "Music");
    struct Moment {
        int frame;
        std::string song;
        bool pausing;
    };
    // At 60 frames a second the songs last 15, 30 and 45 frames and the pause 60. The first song
    // ends at 15, the second runs from 75 to 105, the third from 165 to 210, and the first returns
    // at 270. Most moments come in pairs, one frame before a change and the frame of the change.
    const Moment timeline[] = {
        {0, kFirst, false},   {14, kFirst, false},   {15, "", true},       {74, "", true},
        {75, kSecond, false}, {104, kSecond, false}, {105, "", true},      {165, kThird, false},
        {209, kThird, false}, {210, "", true},       {270, kFirst, false},  // round again
    };
    int at = 0;
    for (const Moment& m : timeline) {
        // Steps just the difference to the previous moment, so the timeline has to stay in
        // ascending order.
        Frames(audio, m.frame - at);
        at = m.frame;
        EXPECT_EQ(audio.ControllerSong("MusicController"), m.song) << "frame " << m.frame;
        EXPECT_EQ(audio.IsControllerPausing("MusicController"), m.pausing) << "frame " << m.frame;
    }
    const auto starts = audio.Recorder().Find(AudioEvent::Kind::VoiceStart, "MusicController");
    ASSERT_EQ(starts.size(), 4u);
    // Each start is the previous one plus that song's length plus the 1 s pause: 0 + 0.25 + 1 =
    // 1.25, then 1.25 + 0.5 + 1 = 2.75.
    const double expected[] = {0, 1.25, 2.75, 4.5};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(starts[i].time, expected[i], 1e-5) << i;
}

TEST(Playlist, StopPendingPausesLeavesTheControllerSilentUntilStartedAgain) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.StartPlaylist("MusicController", "Music");
    // Frame 20 lies inside the first pause, which runs from frame 15 to 75.
    Frames(audio, 20);
    ASSERT_TRUE(audio.IsControllerPausing("MusicController"));
    audio.StopPendingPauses("MusicController");
    EXPECT_FALSE(audio.IsControllerPausing("MusicController"));
    // Five seconds is far beyond the end of the dropped pause, so a second song would have been
    // counted by now.
    Frames(audio, 300);
    EXPECT_EQ(audio.Recorder().Count(AudioEvent::Kind::VoiceStart, "MusicController"), 1u);

    // Takes the playlist off the controller before starting it anew, so the list begins from its
    // first song.
    audio.SetNoPlaylist("MusicController");
    audio.StartPlaylist("MusicController", "Music");
    EXPECT_EQ(audio.ControllerSong("MusicController"), kFirst);
}

TEST(Playlist, NewSongListPlaysBackToBackAndEndsWithoutRepeat) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.AddController("Plain");
    audio.AddPlaylist("Once", false);
    audio.AddSong("Once", "Sound/UI/tap_c");
    audio.ResetSongs("Once");  // a new, empty list
    EXPECT_TRUE(audio.FindPlaylist("Once")->songs.empty());
    EXPECT_TRUE(audio.AddSong("Once", kFirst));
    EXPECT_FALSE(audio.AddSong("Once", "Sound/Music/Ch 00/missing"));  // missing clips are not added
    EXPECT_TRUE(audio.AddSong("Once", kSecond));
    ASSERT_EQ(audio.FindPlaylist("Once")->songs.size(), 2u);

    audio.StartPlaylist("Plain", "Once");
    // The first song lasts exactly 15 frames. The second is sounding on that same frame because
    // this controller was added without a pause.
    Frames(audio, 15);
    EXPECT_EQ(audio.ControllerSong("Plain"), kSecond);
    Frames(audio, 29);
    EXPECT_EQ(audio.ControllerSong("Plain"), kSecond);
    // Frame 45 is 0.25 + 0.5 s, the end of the second song, and a list that does not repeat falls
    // silent there.
    Frames(audio, 1);
    EXPECT_EQ(audio.ControllerSong("Plain"), "");
    Frames(audio, 120);
    EXPECT_EQ(audio.Recorder().Count(AudioEvent::Kind::VoiceStart, "Plain"), 2u);
}

TEST(Playlist, EmptyPlaylistStaysSilentAndStartsWhenSongsArrive) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.AddPlaylist("Later");
    audio.StartPlaylist("DroneController", "Later");
    Frames(audio, 10);
    EXPECT_EQ(audio.ControllerSong("DroneController"), "");
    audio.AddSong("Later", "Sound/Drones/Chapter1Drone", true);
    // One update is enough for a waiting controller to notice the new song; the playlist is not
    // started again.
    Frames(audio, 1);
    EXPECT_EQ(audio.ControllerSong("DroneController"), "Sound/Drones/Chapter1Drone");
}

TEST(PlaylistController, TwoPlayAtOnceEachAtItsOwnVolume) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.SetMasterVolume(0.9f);
    audio.StartPlaylist("DroneController", "Drone");
    audio.StartPlaylist("MusicController", "Music");
    const auto drone = audio.ControllerVoice("DroneController");
    const auto music = audio.ControllerVoice("MusicController");
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(drone), 0.9f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), 0.45f);

    audio.FadeController("DroneController", 0.14f, 0.1f);
    // Six frames make up the 0.1 s fade. The first music clip lasts 15 frames, so its voice is
    // still there to be compared.
    Frames(audio, 6);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(drone), 0.14f * 0.9f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), 0.45f);

    audio.SetPlaylistsMuted(true);
    EXPECT_EQ(audio.EffectiveVolume(drone), 0.0f);
    EXPECT_EQ(audio.EffectiveVolume(music), 0.0f);
    Frames(audio, 300);  // muted songs run on: the drone loops, the music moves on
    EXPECT_EQ(audio.ControllerVoice("DroneController"), drone);
    EXPECT_GT(audio.Recorder().Count(AudioEvent::Kind::VoiceStart, "MusicController"), 1u);
    audio.SetPlaylistsMuted(false);
    // The faded level of 0.14 survives the mute, since muting scales the result and does not
    // overwrite the controller's volume.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(drone), 0.14f * 0.9f);

    audio.StopAllPlaylists();
    EXPECT_EQ(audio.ControllerSong("DroneController"), "");
    EXPECT_EQ(audio.ControllerSong("MusicController"), "");
    // Stopping silences the controller but leaves its playlist assigned; SetNoPlaylist is what
    // clears the name.
    EXPECT_EQ(audio.ControllerPlaylist("DroneController"), "Drone");
    audio.SetNoPlaylist("DroneController");
    EXPECT_EQ(audio.ControllerPlaylist("DroneController"), "");
}

TEST(PlaylistController, StartingThePlaylistItPlaysCarriesOn) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.StartPlaylist("DroneController", "Drone");
    const auto voice = audio.ControllerVoice("DroneController");
    Frames(audio, 10);
    audio.StartPlaylist("DroneController", "Drone");
    // The same voice id shows that the song ran on and was not restarted.
    EXPECT_EQ(audio.ControllerVoice("DroneController"), voice);
    audio.StartPlaylist("DroneController", "Music");
    EXPECT_EQ(audio.ControllerSong("DroneController"), kFirst);
}

TEST(PlaylistController, UnknownNamesWarnOnce) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.StartPlaylist("Nobody", "Music");
    audio.FadeController("Nobody", 0, 1);
    audio.StartPlaylist("MusicController", "NoList");
    audio.StartPlaylist("MusicController", "NoList");
    // Starting and fading are different calls, yet they share one warning for the same missing
    // controller.
    EXPECT_EQ(WarningCount("no playlist controller 'Nobody'"), 1u);
    EXPECT_EQ(WarningCount("no playlist 'NoList'"), 1u);
    EXPECT_EQ(audio.ControllerSong("MusicController"), "");
}
