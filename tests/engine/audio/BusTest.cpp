/*
 * Checks how buses scale the groups routed to them, and how muting effects differs from turning a
 * bus down or stopping a voice. Voices are started first, then the bus or mute state is changed
 * and frames are stepped. The effective volume is compared with the product of group, bus and
 * master.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioSystem;
using engine::VoiceId;
using namespace audiotest;

TEST(Bus, FadeMovesOnlyItsGroupsAndKeepsThemRunning) {
    AudioSystem audio;
    LoadFixture(audio);
    const VoiceId hum = audio.Play("LVL1_hum_lp");           // bus SFX, 0.5
    const VoiceId tap = audio.Play("ui_tap", 1, 0, "soft");  // bus UI: 0.8 x 0.5
    audio.FadeBus("SFX", 0, 1);
    // 15 of the fade's 60 frames take the bus a quarter of the way from 1 to 0, to 0.75. The hum
    // follows at 0.5 x 0.75 = 0.375.
    Frames(audio, 15);
    EXPECT_NEAR(audio.BusVolume("SFX"), 0.75f, 1e-4);
    EXPECT_NEAR(audio.EffectiveVolume(hum), 0.375f, 1e-4);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(tap), 0.4f);
    Frames(audio, 45);
    EXPECT_FLOAT_EQ(audio.BusVolume("SFX"), 0.0f);
    EXPECT_TRUE(audio.IsPlaying("LVL1_hum_lp"));  // a bus at 0 silences, it does not stop
    EXPECT_EQ(audio.EffectiveVolume(hum), 0.0f);

    audio.FadeBus("SFX", 1, 0.5f);
    Frames(audio, 30);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(hum), 0.5f);
}

TEST(Bus, EffectsMuteSilencesGroupsButNotPlaylists) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.SetMasterVolume(0.9f);
    audio.StartPlaylist("DroneController", "Drone");
    const VoiceId hum = audio.Play("LVL1_hum_lp");
    const VoiceId drone = audio.ControllerVoice("DroneController");
    audio.SetEffectsMuted(true);
    const VoiceId tapWhileMuted = audio.Play("ui_tap");
    Frames(audio, 60);
    EXPECT_EQ(audio.EffectiveVolume(hum), 0.0f);
    EXPECT_EQ(audio.EffectiveVolume(tapWhileMuted), 0.0f);
    EXPECT_NE(tapWhileMuted, 0u);  // it runs silent, so it ends when it would have
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(drone), 0.9f);
    EXPECT_EQ(audio.ControllerSong("DroneController"), "Sound/Drones/Chapter1Drone");

    audio.SetEffectsMuted(false);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(hum), 0.45f);
    const auto* backend = dynamic_cast<engine::NullAudioBackend*>(&audio.Backend());
    ASSERT_NE(backend, nullptr);
    // No frame is stepped after unmuting, so the backend must have been given 0.5 x 0.9 = 0.45 by
    // the call itself.
    EXPECT_FLOAT_EQ(backend->ActiveVoices().at(hum).volume, 0.45f);
}

TEST(Bus, UnknownBusIsMadeForItsGroupAndWarnedOnFade) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.AddGroup(
        {"extra", {{"", "Sound/UI/tap_a"}}, 1, false, "Ambience", engine::SoundGroup::VariationRule::Random});
    // The warning comes from adding the group, before anything is played, and the bus made for it
    // starts at full volume.
    EXPECT_EQ(WarningCount("uses bus 'Ambience', which is not defined"), 1u);
    EXPECT_FLOAT_EQ(audio.BusVolume("Ambience"), 1.0f);
    audio.FadeBus("Nowhere", 0, 1);
    audio.FadeBus("Nowhere", 0, 1);
    EXPECT_EQ(WarningCount("no bus 'Nowhere'"), 1u);
}
