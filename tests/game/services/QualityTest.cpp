/*
 * Checks how the game settles on Low or High quality: from the saved record, from a measured frame
 * rate, or by a toggle, and what each level sets on the device. Init reads the saved record, so a
 * test puts the record in place first and starts the measurement afterwards. The level and the
 * manual flag are static and outlive a single component, which is why loops over several cases put
 * them back each time. A manual choice takes precedence over the measurement.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/GameData.h"
#include "core/Quality.h"
#include "engine/platform/Device.h"
#include "framework/GameCamera.h"
#include "tests/game/services/ServicesFixture.h"

using game::GameData;
using game::Quality;
using game::SaveLoad;
using QualityType = game::Quality::QualityType;

namespace {

struct QualityTest : services_test::ServicesFixture {
    QualityTest() { quality = Make<Quality>("Quality"); }

    engine::Device& device() { return engine().platform.device; }
    // Replaces the record in memory and writes nothing to storage. It takes effect at the next
    // Init.
    void Restore(int level, bool manual) {
        GameData record;
        record.quality = level;
        record.manualQuality = manual;
        SaveLoad::data = record;
    }
    // Frames of the given length for about `seconds` of time.
    void Run(float seconds, float frame) {
        // Adding 0.5 rounds to the nearest whole frame. For 2.5 s at 1/60 s the division may come
        // out just under 150, and plain truncation would lose a frame.
        const int count = static_cast<int>(seconds / frame + 0.5f);
        engine().Frames(count, frame);
    }

    Quality* quality = nullptr;
};

TEST_F(QualityTest, TheSavedLevelIsRestoredAndOnlyRealLevelsAreAccepted) {
    struct Case {
        const char* what;
        std::optional<int> saved;
        bool savedManual;
        QualityType level;
        bool manual;
        float renderScale;
        int frameRate;
    };
    // Only 0 (Low) and 1 (High) are accepted. Any other number, such as 2 or 77, gives High and
    // also drops the saved manual flag, since no real level was chosen.
    for (const Case& c : {Case{"no record", std::nullopt, false, QualityType::High, false, 1.0f, 60},
                          Case{"Low", 0, false, QualityType::Low, false, 0.75f, 30},
                          Case{"High, chosen", 1, true, QualityType::High, true, 1.0f, 60},
                          Case{"Undetermined", 2, true, QualityType::High, false, 1.0f, 60},
                          Case{"garbage", 77, true, QualityType::High, false, 1.0f, 60}}) {
        // Clears what the row before left behind. Switching to High first undoes the device's 0.75
        // scale and 30 frames; the record is emptied last, so the row without one really starts
        // without it.
        Quality::SwitchQuality(QualityType::High);
        Quality::Reset();
        SaveLoad::data.reset();
        if (c.saved) Restore(*c.saved, c.savedManual);
        quality->Init();
        EXPECT_EQ(Quality::currentQuality, c.level) << c.what;
        EXPECT_EQ(Quality::manualQuality, c.manual) << c.what;
        EXPECT_FLOAT_EQ(device().renderScale(), c.renderScale) << c.what;
        EXPECT_EQ(device().targetFrameRate(), c.frameRate) << c.what;
    }
    EXPECT_TRUE(engine::Log::Contains("quality 77"));
}

TEST_F(QualityTest, LowShrinksTheRenderScaleNotTheDisplay) {
    quality->Init();
    const glm::ivec2 native = device().screenSize();
    Quality::SwitchQuality(QualityType::Low);
    EXPECT_EQ(device().screenSize(), native);
    EXPECT_FLOAT_EQ(device().renderScale(), 0.75f);
    EXPECT_EQ(device().targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Quality::DeltaScale(), 0.75f);
    EXPECT_FLOAT_EQ(game::GameCamera::deltaScale, 0.75f);
    // The screen size the game reads is checked after a frame has run with the new scale, while
    // the device's own size stays the same.
    engine().Frames(1);
    EXPECT_EQ(engine().screen.width(), 844);  // what the game now reads as the screen

    Quality::SwitchQuality(QualityType::High);
    EXPECT_FLOAT_EQ(device().renderScale(), 1.0f);
    EXPECT_EQ(device().targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Quality::DeltaScale(), 1.0f);
    EXPECT_FLOAT_EQ(game::GameCamera::deltaScale, 1.0f);
}

TEST_F(QualityTest, UndeterminedIsNeverPutInForce) {
    quality->Init();
    Quality::SwitchQuality(QualityType::Undetermined);
    EXPECT_EQ(Quality::currentQuality, QualityType::High);
}

TEST_F(QualityTest, TheFrameRateTestDecidesOnlyWhenClear) {
    struct Case {
        float framesPerSecond;
        QualityType result;
    };
    // 60 and 40 frames per second keep High and 20 gives Low; where between 20 and 40 the change
    // lies is not fixed here.
    for (const Case c :
         {Case{60, QualityType::High}, Case{40, QualityType::High}, Case{20, QualityType::Low}}) {
        // A Low result would otherwise carry over into the next case.
        Quality::SwitchQuality(QualityType::High);
        quality->Init();
        quality->StartCount();
        Run(2.5f, 1.0f / c.framesPerSecond);
        EXPECT_NEAR(quality->fps, c.framesPerSecond, 0.5f) << c.framesPerSecond;
        EXPECT_EQ(Quality::currentQuality, c.result) << c.framesPerSecond;
        EXPECT_FALSE(quality->counting) << c.framesPerSecond;
    }
}

TEST_F(QualityTest, TheTestWaitsForASampleBeforeDeciding) {
    quality->Init();
    quality->StartCount();
    // No frame is counted (the component is off), so no sample exists at the check.
    quality->SetEnabled(false);
    // The check falls within these 2.2 seconds, finds nothing measured and leaves the test running
    // instead of deciding on an fps of nothing.
    Run(2.2f, 1.0f / 60);
    EXPECT_EQ(Quality::currentQuality, QualityType::High);
    EXPECT_TRUE(quality->counting);
    quality->SetEnabled(true);
    // Counting works again, and 40 frames at 20 per second now lead to Low and end the test.
    Run(2.0f, 1.0f / 20);
    EXPECT_EQ(Quality::currentQuality, QualityType::Low);
    EXPECT_FALSE(quality->counting);
}

TEST_F(QualityTest, AChosenLevelIsNeverMeasured) {
    Restore(1, true);
    quality->Init();
    // Does nothing for a manual level: `counting` stays false, and the 20 frames per second below,
    // which would otherwise lead to Low, change nothing.
    quality->StartCount();
    EXPECT_FALSE(quality->counting);
    Run(3.0f, 1.0f / 20);
    EXPECT_EQ(Quality::currentQuality, QualityType::High);
}

TEST_F(QualityTest, TogglingChoosesTheOtherLevelForGoodAndSaves) {
    quality->Init();
    quality->StartCount();
    // Toggling in the middle of a measurement also ends it, so a later result cannot overrule the
    // choice.
    quality->ToggleQuality();
    EXPECT_EQ(Quality::currentQuality, QualityType::Low);
    EXPECT_TRUE(Quality::manualQuality);
    EXPECT_FALSE(quality->counting);
    // Emptying the record and loading it again shows that the toggle really stored it; the copy in
    // memory would prove nothing. The saved 0 is Low.
    SaveLoad::data.reset();
    SaveLoad::Load();
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_EQ(SaveLoad::data->quality, 0);
    EXPECT_TRUE(SaveLoad::data->manualQuality);

    quality->ToggleQuality();
    EXPECT_EQ(Quality::currentQuality, QualityType::High);
    EXPECT_FLOAT_EQ(device().renderScale(), 1.0f);
    EXPECT_EQ(device().targetFrameRate(), 60);
}

TEST_F(QualityTest, ASwitchIsAnnounced) {
    quality->Init();
    int heard = 0;
    QualityType last = QualityType::Undetermined;
    engine::Subscription listening = Quality::qualitySwitched.Connect([&](QualityType q) {
        ++heard;
        last = q;
    });
    Quality::SwitchQuality(QualityType::Low);
    // Switching to the level already in force is not announced, so the count stays at 1.
    Quality::SwitchQuality(QualityType::Low);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(last, QualityType::Low);
}

}  // namespace
