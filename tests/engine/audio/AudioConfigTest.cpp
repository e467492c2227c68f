/*
 * Checks that a sound set in JSON becomes groups, buses, playlists and controllers, and that
 * mistakes in it are reported without losing the good entries. Some tests go through
 * AudioSystem::LoadConfig and look the results up by name, others call AudioConfig::Parse on text
 * to reach single entries. The log is shared state, so each test clears it before loading and
 * reads the reports afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioConfig.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioConfig;
using engine::AudioSystem;
using engine::Log;
using engine::SoundGroup;
using namespace audiotest;

TEST(AudioConfig, FixtureSoundSetLoads) {
    Log::SetEcho(false);
    Log::Clear();
    AudioSystem audio;
    // The loading is spelled out instead of calling LoadFixture, which clears the log after
    // reading the file and would hide the warnings counted below.
    audio.SetAssetRoot(FixtureRoot());
    ASSERT_TRUE(audio.LoadConfig(FixtureRoot() + "/groups.json"));
    // An empty fragment is found in any text, so this demands that no warning at all was logged.
    EXPECT_EQ(WarningCount(""), 0u);

    const SoundGroup* tap = audio.FindGroup("ui_tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_FLOAT_EQ(tap->volume, 0.8f);
    EXPECT_EQ(tap->bus, "UI");
    EXPECT_EQ(tap->rule, SoundGroup::VariationRule::Sequential);
    ASSERT_EQ(tap->variations.size(), 3u);
    EXPECT_EQ(tap->variations[0].name, "tap_a");  // named after the clip when not named
    EXPECT_EQ(tap->variations[2].name, "soft");

    const SoundGroup* hum = audio.FindGroup("LVL1_hum_lp");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->loop);
    EXPECT_EQ(hum->bus, "SFX");  // the default bus
    EXPECT_FLOAT_EQ(audio.BusVolume("UI"), 0.5f);

    const engine::Playlist* music = audio.FindPlaylist("Music");
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->songs.size(), 3u);
    EXPECT_EQ(music->songs[0].clip, "Sound/Music/Ch 01/a_first.wav");
    ASSERT_NE(audio.FindPlaylist("Drone"), nullptr);
    EXPECT_TRUE(audio.FindPlaylist("Drone")->songs.at(0).loop);
    EXPECT_FLOAT_EQ(audio.ControllerVolume("MusicController"), 0.5f);
}

TEST(AudioConfig, BadEntriesAreReportedWithFileAndEntryAndTheRestLoads) {
    Log::SetEcho(false);
    Log::Clear();
    const char* text = R"({
      "groups": [
        { "name": "good", "variations": ["a"] },
        { "variations": ["b"] },
        { "name": "loud", "volume": 3, "variations": ["c"] },
        { "name": "odd", "rule": "shuffle", "colour": "red", "variations": ["d", 5] },
        { "name": "good", "variations": ["e"] }
      ],
      "buses": "SFX"
    })";
    const std::optional<AudioConfig> config = AudioConfig::Parse(text, "sounds.json");
    ASSERT_TRUE(config);
    // Of five entries the nameless one and the second "good" drop out, leaving good, loud, odd.
    // The reports count positions in the source list, so "loud" is groups[2] there but
    // config->groups[1] here.
    ASSERT_EQ(config->groups.size(), 3u);
    EXPECT_EQ(config->groups[0].variations.at(0).clip, "a");
    EXPECT_FLOAT_EQ(config->groups[1].volume, 1.0f);
    EXPECT_EQ(config->groups[2].rule, SoundGroup::VariationRule::Random);
    // The number 5 is no clip path and is dropped, while "d" beside it stays.
    EXPECT_EQ(config->groups[2].variations.size(), 1u);

    const char* expected[] = {
        "'sounds.json': groups[1]: needs a non-empty string 'name'",
        "'sounds.json': groups[2] 'loud': 'volume' must be from 0 to 1; using 1",
        "groups[3] 'odd': unknown rule 'shuffle'",
        "groups[3] 'odd': unknown field 'colour'",
        "groups[3] 'odd' variations[1]: needs a clip path",
        "groups[4] 'good': a group of this name is already listed",
        "'sounds.json': buses: must be a list",
    };
    for (const char* line : expected) EXPECT_TRUE(Log::Contains(line)) << line;
}

TEST(AudioConfig, UnreadableFileLeavesNoGroupsAndSaysWhy) {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_FALSE(AudioConfig::Parse("{ \"groups\": [ ", "cut.json"));
    // Checked in two pieces so that the JSON parser's own wording between them is not pinned down.
    EXPECT_TRUE(Log::Contains("audio config 'cut.json': ") && Log::Contains("parse error"));
    EXPECT_FALSE(AudioConfig::Parse("[1, 2]", "list.json"));
    EXPECT_TRUE(Log::Contains("'list.json': the top level must be an object"));

    AudioSystem audio;
    EXPECT_FALSE(audio.LoadConfig("/no/such/groups.json"));
    EXPECT_TRUE(Log::Contains("audio config '/no/such/groups.json' not found"));
    EXPECT_EQ(audio.Play("ui_tap"), 0u);
}
