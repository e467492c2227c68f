/*
 * Checks how clips are found on disk, shared, rejected and released. Each test builds its own
 * AudioSystem, so no loaded clip carries over from one test to the next. The log does outlast a
 * system, which is why it is cleared before warnings are counted. Failing requests are repeated to
 * show that the same problem is logged once.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioSystem;
using namespace audiotest;

TEST(AudioClips, FolderLoadsEveryClipSortedByName) {
    AudioSystem audio;
    LoadFixture(audio);
    const std::vector<std::string> expected = {
        "Sound/Music/Ch 01/a_first.wav", "Sound/Music/Ch 01/b_second.wav", "Sound/Music/Ch 01/c_third.wav"};
    EXPECT_EQ(audio.LoadFolder("Sound/Music/Ch 01"), expected);  // notes.txt is no clip
    EXPECT_EQ(audio.LoadFolder("Sound/Music/Ch 01/").size(), 3u);
    for (const std::string& clip : expected) EXPECT_TRUE(audio.IsClipLoaded(clip));

    EXPECT_TRUE(audio.LoadFolder("Sound/Music/Ch 00").empty());
    EXPECT_TRUE(audio.LoadFolder("Sound/Music/Ch 00").empty());
    EXPECT_EQ(WarningCount("clip folder 'Sound/Music/Ch 00' not found"), 1u);
}

TEST(AudioClips, OneClipByPathWithOrWithoutExtension) {
    AudioSystem audio;
    LoadFixture(audio);
    const engine::AudioClip* bare = audio.LoadClip("Sound/Drones/Chapter1Drone");
    ASSERT_NE(bare, nullptr);
    EXPECT_DOUBLE_EQ(bare->seconds, 0.5);
    EXPECT_EQ(audio.LoadClip("Sound/Drones/Chapter1Drone.wav"), bare);  // one clip, one copy
    EXPECT_EQ(audio.LoadClip("Sound/Drones/Chapter0Drone"), nullptr);
    EXPECT_EQ(audio.LoadClip("Sound/Drones/Chapter0Drone"), nullptr);
    EXPECT_EQ(WarningCount("clip 'Sound/Drones/Chapter0Drone' not found"), 1u);
}

TEST(AudioClips, UnreadableClipWarnsOnceNamingTheFile) {
    TempFolder dir("unreadable");
    WriteFile(dir.Path() / "Sound/bad.wav", "garbage");
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    AudioSystem audio;
    audio.SetAssetRoot(dir.Path().string());
    audio.AddGroup({"bad", {{"", "Sound/bad"}}, 1, false, "", engine::SoundGroup::VariationRule::Random});
    EXPECT_EQ(audio.Play("bad"), 0u);
    EXPECT_EQ(audio.Play("bad"), 0u);
    // The fragment starts inside the path because the temp folder's name holds the process id,
    // which changes from run to run.
    EXPECT_EQ(WarningCount("bad.wav' is unreadable (not a RIFF/WAVE file)"), 1u);
}

TEST(AudioClips, ReleasingAClipStopsItsVoicesAndAPlayLoadsItAgain) {
    AudioSystem audio;
    LoadFixture(audio);
    audio.Play("LVL1_hum_lp");
    const auto* backend = dynamic_cast<engine::NullAudioBackend*>(&audio.Backend());
    ASSERT_NE(backend, nullptr);
    // Copied into a string of its own, because the backend is asked about this file again after
    // the clip has been released.
    const std::string file = audio.LoadClip("Sound/Loops/hum_lp")->file;
    ASSERT_TRUE(backend->IsClipLoaded(file));

    audio.ReleaseClip("Sound/Loops/hum_lp");
    EXPECT_FALSE(audio.IsPlaying("LVL1_hum_lp"));
    EXPECT_FALSE(audio.IsClipLoaded("Sound/Loops/hum_lp"));
    EXPECT_FALSE(backend->IsClipLoaded(file));
    // The hum was the one voice started here, so an empty list means the release reached the
    // backend too, not just the system's own bookkeeping.
    EXPECT_TRUE(backend->ActiveVoices().empty());

    EXPECT_NE(audio.Play("LVL1_hum_lp"), 0u);
    EXPECT_TRUE(backend->IsClipLoaded(file));
}
