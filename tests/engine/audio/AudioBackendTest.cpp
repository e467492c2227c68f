/*
 * Runs the same sound calls through AudioSystem with an SDL_mixer device, with no backend given
 * and with a device that failed to open, and checks that the recorded events agree. PlaySession is
 * the shared script, and Lines reduces its events to a form that can be compared. Two tests look
 * past the recording and ask SDL_mixer itself about channels and volumes. SDL reads its driver
 * from the environment when the device opens, so the variable has to be set before a backend is
 * created.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/audio/SdlMixerBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioEvent;
using engine::AudioSystem;
using engine::Log;
using namespace audiotest;

namespace {

// CI has no sound card; the dummy driver still opens a device and mixes.
void UseDummyDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

// A short session touching every kind of call, identical on any backend.
std::vector<AudioEvent> PlaySession(AudioSystem& audio) {
    LoadFixture(audio);
    audio.SetMasterVolume(0.9f);
    audio.Play("ui_tap", 0.5f);
    audio.Play("LVL1_hum_lp", 1, 0.25f);
    audio.Play("ghost");
    audio.StartPlaylist("DroneController", "Drone");
    audio.StartPlaylist("MusicController", "Music");
    Frames(audio, 30);
    audio.FadeOut("LVL1_hum_lp", 0.5f);
    audio.FadeBus("SFX", 0.5f, 0.5f);
    audio.FadeController("MusicController", 0, 1);
    Frames(audio, 60);
    audio.SetEffectsMuted(true);
    audio.SetPlaylistsMuted(true);
    Frames(audio, 30);
    audio.StopAllPlaylists();
    return audio.Recorder().Events();
}

// The parts of an event that two sessions must share. Time is held as a whole frame number,
// because exact floating-point times would make the comparison fragile.
struct EventLine {
    AudioEvent::Kind kind;
    std::string name, clip;
    long frameTime;
    bool operator==(const EventLine&) const = default;
};

std::vector<EventLine> Lines(const std::vector<AudioEvent>& events) {
    std::vector<EventLine> lines;
    // At 60 frames a second, 0.5001 s gives 30.006 and rounds to frame 30, the same as 0.5 s.
    for (const AudioEvent& e : events) lines.push_back({e.kind, e.name, e.clip, std::lround(e.time * 60)});
    return lines;
}

}  // namespace

TEST(AudioBackend, DeviceAndNullBackendsRecordTheSameSession) {
    UseDummyDriver();
    Log::SetEcho(false);
    AudioSystem headless;
    const auto expected = Lines(PlaySession(headless));
    // Two empty recordings would also be equal, so this makes sure the comparison has something to
    // compare.
    ASSERT_GT(expected.size(), 20u);

    auto device = std::make_unique<engine::SdlMixerBackend>();
    ASSERT_TRUE(device->IsOpen());
    AudioSystem windowed(std::move(device));
    EXPECT_EQ(Lines(PlaySession(windowed)), expected);
}

TEST(AudioBackend, DeviceMixesMoreVoicesThanItFirstHasChannels) {
    UseDummyDriver();
    Log::SetEcho(false);
    AudioSystem audio(std::make_unique<engine::SdlMixerBackend>());
    LoadFixture(audio);
    // SDL_mixer provides 8 channels by default, so forty voices at once need the backend to ask
    // for more.
    for (int i = 0; i < 40; ++i) audio.Play("LVL1_hum_lp");
    EXPECT_EQ(Mix_Playing(-1), 40);
    audio.Stop("LVL1_hum_lp");
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioBackend, DeviceVoiceFollowsGameTimeAndVolume) {
    UseDummyDriver();
    Log::SetEcho(false);
    AudioSystem audio(std::make_unique<engine::SdlMixerBackend>());
    LoadFixture(audio);
    const auto id = audio.Play("LVL1_hum_lp");  // 0.5 of the group, bus SFX at 1
    ASSERT_NE(id, 0u);
    ASSERT_EQ(Mix_Playing(-1), 1);
    int channel = -1;
    // Passing -1 only asks for the number of channels and changes nothing; Mix_Volume below uses
    // -1 in the same way.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) channel = ch;
    // SDL_mixer's full volume is 128, and 0.5 * 1 * 128 is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    audio.FadeTo("LVL1_hum_lp", 0.25f, 0);
    audio.Update(kFrame);
    // The new level replaces the 0.5 and does not multiply it: 0.25 * 128 is 32, where scaling
    // would give 16. With a fade time of 0 it is reached by the next update.
    EXPECT_EQ(Mix_Volume(channel, -1), 32);
    // Releasing a clip also has to stop the voice playing it, since the mixer would otherwise go
    // on reading its samples.
    audio.ReleaseClip("Sound/Loops/hum_lp");
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioBackend, NoDeviceLogsOneLineAndPlaysOnSilently) {
    Log::SetEcho(false);
    Log::Clear();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = std::make_unique<engine::SdlMixerBackend>();
    // The variable belongs to the whole process, so it is restored as soon as the backend has
    // tried to open, before a check can end the test early.
    if (saved.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
    EXPECT_FALSE(backend->IsOpen());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("sound stays silent"), std::string::npos);

    AudioSystem headless;
    const auto expected = Lines(PlaySession(headless));
    AudioSystem silent(std::move(backend));
    EXPECT_EQ(Lines(PlaySession(silent)), expected);
}
