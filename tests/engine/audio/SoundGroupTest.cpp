/*
 * Checks the life of a voice played from a sound group: which variation is picked, when it starts
 * and ends, how loud it is and what stops it. Play returns a voice id, or 0 when nothing can
 * sound, and that id is used to look the voice up while it lives. Time moves only through Frames,
 * so lengths, delays and fades can be tested one frame before and exactly on their end. The
 * recorder keeps events after a voice is gone, which is how end times and failed requests are
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioEvent;
using engine::AudioSystem;
using engine::Log;
using engine::VoiceId;
using namespace audiotest;

namespace {

// Plays the group count times and notes the variation picked each time, or "-" when Play returns
// 0. No frame is stepped in between, so even a short voice still exists when it is looked up.
std::vector<std::string> PlayedVariations(AudioSystem& audio, const std::string& group, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const VoiceId id = audio.Play(group);
        names.push_back(id ? audio.FindVoice(id)->variation : "-");
    }
    return names;
}

}  // namespace

TEST(SoundGroup, VariationRulesPickTheirWay) {
    AudioSystem audio;
    LoadFixture(audio);
    using V = std::vector<std::string>;
    // The fourth play wraps round to the first of the three variations.
    EXPECT_EQ(PlayedVariations(audio, "ui_tap", 4), (V{"tap_a", "tap_b", "soft", "tap_a"}));
    EXPECT_EQ(PlayedVariations(audio, "tap_named", 2), (V{"tap_a", "tap_a"}));

    struct Named {
        const char* group;
        const char* variation;
        const char* clip;
    };
    // After four plays the turn in ui_tap would be tap_b, so getting "soft" shows that the name
    // decided.
    const Named named[] = {
        {"tap_named", "tap_b", "Sound/UI/tap_b"},
        {"ui_tap", "soft", "Sound/UI/tap_c.wav"},  // a name beats the group's own rule
        {"tap_random", "tap_c", "Sound/UI/tap_c"},
    };
    for (const Named& n : named) {
        const VoiceId id = audio.Play(n.group, 1, 0, n.variation);
        ASSERT_NE(id, 0u) << n.group << "/" << n.variation;
        EXPECT_EQ(audio.FindVoice(id)->clip, n.clip);
    }
}

TEST(SoundGroup, RandomVariationsRepeatForTheSameSeed) {
    AudioSystem first, second;
    LoadFixture(first);
    LoadFixture(second);
    first.SetRandomSeed(7);
    second.SetRandomSeed(7);
    // With the seed fixed, the same twenty picks come up on every run, so the check that each name
    // appears cannot fail by chance.
    const auto a = PlayedVariations(first, "tap_random", 20);
    EXPECT_EQ(a, PlayedVariations(second, "tap_random", 20));
    // Over twenty plays every variation comes up.
    for (const char* name : {"tap_a", "tap_b", "tap_c"})
        EXPECT_NE(std::find(a.begin(), a.end(), name), a.end());
}

TEST(SoundGroup, NonLoopingVoiceEndsAtItsClipLength) {
    AudioSystem audio;
    LoadFixture(audio);
    const VoiceId tap = audio.Play("ui_tap", 1, 0, "tap_b");  // 0.2 s: 12 frames
    const VoiceId hum = audio.Play("LVL1_hum_lp");            // 0.25 s, looping
    // 11 frames are about 0.183 s, just short of the tap's 0.2 s; the next frame completes it.
    Frames(audio, 11);
    EXPECT_TRUE(audio.FindVoice(tap));
    EXPECT_TRUE(audio.IsPlaying("ui_tap"));
    Frames(audio, 1);
    EXPECT_FALSE(audio.FindVoice(tap));
    EXPECT_FALSE(audio.IsPlaying("ui_tap"));
    ASSERT_EQ(audio.Recorder().Count(AudioEvent::Kind::VoiceEnd, "ui_tap"), 1u);
    EXPECT_NEAR(audio.Recorder().Last(AudioEvent::Kind::VoiceEnd, "ui_tap")->time, 0.2, 1e-5);

    // Two seconds is eight times the length of the hum's clip, so only looping can keep it alive.
    Frames(audio, 120);
    EXPECT_TRUE(audio.IsPlaying("LVL1_hum_lp"));
    audio.Stop("LVL1_hum_lp");
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
    EXPECT_FALSE(audio.FindVoice(hum));
}

TEST(SoundGroup, DelayedVoiceCountsAsPlayingAndStartsOnTime) {
    AudioSystem audio;
    LoadFixture(audio);
    const VoiceId id = audio.Play("ui_tap", 0.5f, 0.5f, "tap_a");  // starts at 0.5 s, lasts 0.1 s
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio.IsPlaying("ui_tap"));
    EXPECT_FALSE(audio.FindVoice(id)->started);
    EXPECT_EQ(audio.EffectiveVolume(id), 0.0f);
    // The 0.5 s delay is 30 frames, so the voice is still waiting after 29 and has started after
    // one more. Its 0.1 s clip then lasts 6 frames, counted from the start and not from the Play
    // call.
    Frames(audio, 29);
    EXPECT_FALSE(audio.FindVoice(id)->started);
    Frames(audio, 1);
    ASSERT_TRUE(audio.FindVoice(id)->started);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(id), 0.8f * 0.5f * 0.5f);  // group x fraction x bus
    Frames(audio, 5);
    EXPECT_TRUE(audio.IsPlaying("ui_tap"));
    Frames(audio, 1);
    EXPECT_FALSE(audio.IsPlaying("ui_tap"));

    const AudioEvent* play = audio.Recorder().Last(AudioEvent::Kind::Play, "ui_tap");
    ASSERT_NE(play, nullptr);
    // The event holds the fraction passed to Play, not the effective volume, which is 0.2 here.
    EXPECT_FLOAT_EQ(play->volume, 0.5f);
    EXPECT_FLOAT_EQ(play->delay, 0.5f);
    EXPECT_EQ(play->variation, "tap_a");
    EXPECT_EQ(play->voice, id);
}

TEST(SoundGroup, StopDropsDelayedVoicesToo) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.Play("LVL1_hum_lp", 1, 2);
    audio.Stop("LVL1_hum_lp");
    // Three seconds goes well past the 2 s delay, so a voice that had merely been kept waiting
    // would have started by now.
    Frames(audio, 180);
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
    EXPECT_EQ(audio.Recorder().Count(AudioEvent::Kind::VoiceStart), 0u);
}

TEST(SoundGroup, FadeOutGoesSilentAndStopsAtTheLastFrame) {
    AudioSystem audio;
    LoadFixture(audio);
    const VoiceId id = audio.Play("LVL1_hum_lp");  // 0.5 on bus SFX at 1
    const VoiceId later = audio.Play("LVL1_hum_lp", 1, 0.5f);
    audio.FadeOut("LVL1_hum_lp", 1);
    EXPECT_FALSE(audio.FindVoice(later));  // a voice still waiting would only sound silent
    Frames(audio, 30);
    EXPECT_NEAR(audio.EffectiveVolume(id), 0.25f, 1e-4);
    // After 59 of 60 frames the volume is about 0.5 / 60 = 0.008, so the voice is nearly silent
    // but still playing. It ends on frame 60, not earlier.
    Frames(audio, 29);
    EXPECT_GT(audio.EffectiveVolume(id), 0.0f);
    EXPECT_LT(audio.EffectiveVolume(id), 0.01f);
    EXPECT_TRUE(audio.IsPlaying("LVL1_hum_lp"));
    Frames(audio, 1);
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
    EXPECT_NEAR(audio.Recorder().Last(AudioEvent::Kind::VoiceEnd, "LVL1_hum_lp")->time, 1.0, 1e-5);
}

TEST(SoundGroup, FadeToZeroStopsAndLaterVoicesPlayAtTheGroupVolume) {
    AudioSystem audio;
    LoadFixture(audio);
    const VoiceId first = audio.Play("LVL1_hum_lp");
    audio.FadeTo("LVL1_hum_lp", 0.2f, 0.5f);
    Frames(audio, 30);
    // The target takes the place of the group volume; multiplied with it, the result would be 0.5
    // x 0.2 = 0.1.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(first), 0.2f);
    const VoiceId second = audio.Play("LVL1_hum_lp");
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(second), 0.5f);  // the fade touched only voices sounding then

    // Two voices now fade from different levels, 0.2 and 0.5. IsPlaying turns false on frame 30
    // only if both have stopped.
    audio.FadeTo("LVL1_hum_lp", 0, 0.5f);
    Frames(audio, 29);
    EXPECT_TRUE(audio.IsPlaying("LVL1_hum_lp"));
    Frames(audio, 1);
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
    const VoiceId third = audio.Play("LVL1_hum_lp");
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(third), 0.5f);

    audio.FadeTo("LVL1_hum_lp", 0, 0);  // no time: at once
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
}

TEST(SoundGroup, EffectiveVolumeIsTheProductOfEveryStage) {
    struct Case {
        const char* what;
        float fraction, bus, master;
        bool effectsMuted;
        float expected;
    };
    // With a group volume of 0.5, "everything" comes to 0.5 x 0.5 x 0.4 x 0.9 = 0.09.
    const Case cases[] = {
        {"all at one", 1, 1, 1, false, 0.5f},
        {"half fraction", 0.5f, 1, 1, false, 0.25f},
        {"bus and master", 1, 0.5f, 0.9f, false, 0.225f},
        {"everything", 0.5f, 0.4f, 0.9f, false, 0.09f},
        {"effects muted", 1, 1, 1, true, 0.0f},
    };
    for (const Case& c : cases) {
        AudioSystem audio;
        LoadFixture(audio);
        audio.SetBusVolume("SFX", c.bus);
        audio.SetMasterVolume(c.master);
        audio.SetEffectsMuted(c.effectsMuted);
        const VoiceId id = audio.Play("LVL1_hum_lp", c.fraction);  // group volume 0.5
        EXPECT_NEAR(audio.EffectiveVolume(id), c.expected, 1e-6) << c.what;
        const auto* backend = dynamic_cast<engine::NullAudioBackend*>(&audio.Backend());
        ASSERT_NE(backend, nullptr);
        // The backend holds the volume that is really output, so it has to agree with the computed
        // one without a frame being stepped.
        EXPECT_NEAR(backend->ActiveVoices().at(id).volume, c.expected, 1e-6) << c.what;
    }
}

TEST(SoundGroup, MissingGroupClipOrVariationWarnsOnceAndPlaysNothing) {
    AudioSystem audio;
    LoadFixture(audio);
    struct Case {
        const char* group;
        const char* variation;
        const char* warning;
    };
    // The three ways to fail come at different depths: no group, a group whose clip is missing,
    // and a group without the named variation.
    const Case cases[] = {
        {"no_such_group", "", "no sound group 'no_such_group'"},
        {"ghost", "", "clip 'Sound/UI/not_there' not found"},
        {"tap_named", "loud", "has no variation 'loud'"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.Play(c.group, 1, 0, c.variation), 0u) << c.group;
        EXPECT_FALSE(audio.IsPlaying(c.group));
        EXPECT_EQ(WarningCount(c.warning), 1u) << c.warning;
        EXPECT_EQ(audio.Recorder().Count(AudioEvent::Kind::Play, c.group), 3u);  // asked for, even if silent
        EXPECT_FALSE(audio.Recorder().WasPlayed(c.group));
    }
    audio.Stop("no_such_group");
    audio.FadeOut("no_such_group", 1);
    // Stop and FadeOut on the missing group add no line of their own to the warning Play already
    // gave.
    EXPECT_EQ(WarningCount("no sound group 'no_such_group'"), 1u);
    EXPECT_EQ(audio.Recorder().Count(AudioEvent::Kind::VoiceStart), 0u);
}
