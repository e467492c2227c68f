/*
 * Checks how a screen size is sorted into a shape with its UI scale and margins, and how the
 * haptics switch and pulses behave on the headless device. ScreenManager keeps its results in
 * statics, so the plain table test resets them itself, while the tests built on the fixture get
 * that reset before and after each run.
 */
#include <gtest/gtest.h>

#include "core/Haptics.h"
#include "core/Model.h"
#include "core/ScreenManager.h"
#include "engine/platform/Device.h"
#include "tests/game/services/ServicesFixture.h"

using game::Haptics;
using game::Model;
using game::ScreenManager;
using RatioType = game::ScreenManager::RatioType;

namespace {

struct ScreenCase {
    int width, height;
    RatioType ratio;
    float uiScale, top, bottom;
};

// The ratio r is height over width. The last row pins a boundary: 2016 / 1440 is exactly 1.4 and
// counts as HD, while 2048 / 1536, about 1.33, falls below it and is Ipad.
const ScreenCase kScreens[] = {
    {1080, 2340, RatioType::Tall, 1.0f, 80.0f, -120.0f},        // r ~ 2.17
    {1536, 2048, RatioType::Ipad, 0.85f, 0.0f, 0.0f},           // r ~ 1.33
    {1200, 1920, RatioType::AndroidTablet, 0.85f, 0.0f, 0.0f},  // r = 1.6
    {1080, 1920, RatioType::HD, 1.0f, 0.0f, 0.0f},              // r ~ 1.78
    {1440, 2016, RatioType::HD, 1.0f, 0.0f, 0.0f},              // r = 1.4 exactly
};

TEST(ScreenManager, TheFiveScreenShapes) {
    for (const ScreenCase& c : kScreens) {
        ScreenManager::Init(c.width, c.height);
        EXPECT_EQ(ScreenManager::screenRatio, c.ratio) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ScreenManager::uiScale, c.uiScale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ScreenManager::topUIAdjust, c.top) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ScreenManager::bottomUIAdjust, c.bottom) << c.width << "x" << c.height;
        EXPECT_EQ(ScreenManager::MenuScale(), engine::Vec3(c.uiScale)) << c.width << "x" << c.height;
    }
    ScreenManager::Reset();
}

TEST(ScreenManager, AScreenWithoutWidthIsHD) {
    engine::Log::SetEcho(false);
    // Height over width has no meaning for a width of zero or less, so both inputs must get a
    // fixed answer whatever the height is.
    EXPECT_EQ(ScreenManager::Classify(0, 2436), RatioType::HD);
    EXPECT_EQ(ScreenManager::Classify(-5, 100), RatioType::HD);
}

struct ScreenOnDevice : services_test::ServicesFixture {
    // The fixture's default of 1125 by 2436 has a ratio of about 2.17. A different shape here
    // shows that Init without arguments takes its size from the device.
    ScreenOnDevice() : ServicesFixture({1536, 2048}) {}
};

TEST_F(ScreenOnDevice, InitReadsTheScreenAndSetsTheSleepTimeout) {
    engine().Frames(1);
    ScreenManager::Init();
    EXPECT_EQ(ScreenManager::screenRatio, RatioType::Ipad);
    EXPECT_FLOAT_EQ(ScreenManager::uiScale, 0.85f);
    EXPECT_EQ(engine().platform.device.sleepTimeout(), 60);
}

struct HapticsTest : services_test::ServicesFixture {
    engine::Device& device() { return engine().platform.device; }
};

TEST_F(HapticsTest, TheSwitchComesFromTheProgressModel) {
    // The fixture starts with the switch off, so the first pass proves that Init turns it on and
    // the second that Init also turns it off again.
    for (bool on : {true, false}) {
        Model::isHapticsOn = on;
        Haptics::Init();
        EXPECT_EQ(Haptics::enabled, on);
    }
}

TEST_F(HapticsTest, PulsesReachTheDevice) {
    // The fixture has set Haptics::enabled to false and nothing here raises it, so the pulses
    // counted below do not depend on that switch.
    Haptics::TriggerImpactLight();
    Haptics::TriggerImpactMedium();
    Haptics::TriggerImpactMedium();
    EXPECT_EQ(device().hapticLightCount(), 1);
    EXPECT_EQ(device().hapticMediumCount(), 2);
}

}  // namespace
