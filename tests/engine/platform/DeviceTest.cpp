/*
 * Tests the device layer that covers language, links, data folder, screen, timing, back key,
 * pause, quit and haptics. Simple values are set and read back directly, while the back key and
 * pause notices are queued and take effect in Pump. Rejected input is expected to leave the
 * previous value in place. Some later tests change environment variables through a helper that
 * restores them, since the environment is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct DeviceFixture : ::testing::Test {
    DeviceFixture() {
        world.MakeCurrent();
        Log::SetEcho(false);
        // The log is shared between tests, so old lines could satisfy a later search.
        Log::Clear();
    }
    World world;
    // Declared after the world it refers to, so it is built after it and destroyed before it.
    Device device{world};
};

TEST(DeviceLanguage, LocalesMapToTheLanguageFileNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Language codes match in either case, with _ or - as separator, and a codeset suffix is
    // ignored. For Chinese a script tag beats the region: zh_HK is Traditional, but zh-Hans-HK is
    // Simplified.
    const Case cases[] = {
        {"en", "English"},
        {"en_US.UTF-8", "English"},
        {"de-DE", "German"},
        {"fr_CA", "French"},
        {"es-419", "Spanish"},
        {"it", "Italian"},
        {"pt_BR", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"ja_JP", "Japanese"},
        {"ko", "Korean"},
        {"tr_TR", "Turkish"},
        {"nl_BE", "Dutch"},
        {"pl", "Polish"},
        {"NB_no", "Norwegian"},
        {"iw_IL", "Hebrew"},
        {"zh", "ChineseSimplified"},
        {"zh_CN", "ChineseSimplified"},
        {"zh-SG", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh-MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
        {"sr_RS@latin", "Unknown"},
        {"C", "Unknown"},
        {"", "Unknown"},
        {"-", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::LanguageNameForLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceLanguage, FirstPreferredLocaleWithAKnownLanguageWins) {
    // C and xx_YY name no known language and are skipped; de_AT then wins because it stands before
    // en.
    EXPECT_EQ(Device::LanguageNameForLocales({"C", "xx_YY", "de_AT", "en"}), "German");
    EXPECT_EQ(Device::LanguageNameForLocales({"C"}), "Unknown");
    EXPECT_EQ(Device::LanguageNameForLocales({}), "Unknown");
}

TEST_F(DeviceFixture, SystemLanguageIsSettableHeadless) {
    EXPECT_EQ(device.systemLanguage(), "English");
    device.SetSystemLanguage("ChineseTraditional");
    EXPECT_EQ(device.systemLanguage(), "ChineseTraditional");
}

TEST_F(DeviceFixture, OnlyWebLinksAreAcceptedAndRecorded) {
    struct Case {
        // A std::string rather than a C string, so that one case can carry a NUL in its middle.
        std::string url;
        bool accepted;
    };
    // An accepted link has an http or https scheme in either case and a non-empty host, and holds
    // no spaces, line breaks or NULs.
    const std::vector<Case> cases = {
        {"https://example.com/rate", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path?q=1#top", true},
        // Characters a shell would act on are ordinary URL text here: it goes out as one argument.
        {"https://example.com/a;b|c&d$(e)`f`'g'\"h\"", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"example.com", false},
        {"https://", false},
        {"http:///path-without-host", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--option", false},
        {std::string("https://example.com/") + '\0' + "x", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Emptied for each link, so that the refusal found below belongs to this one.
        Log::Clear();
        EXPECT_EQ(device.OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted)
            expected.push_back(c.url);
        else {
            EXPECT_TRUE(Log::Contains("refused")) << c.url;
            // The link is shown, but cannot split the log line.
            EXPECT_EQ(Log::Lines().back().text.find_first_of(std::string("\n\0", 2)), std::string::npos)
                << c.url;
        }
    }
    EXPECT_EQ(device.openedLinks(), expected);
}

TEST_F(DeviceFixture, DataFolderIsCreatedWhenMissing) {
    platformtest::TempFolder temp;
    const std::filesystem::path folder = temp.path() / "nested" / "save";
    std::vector<std::filesystem::path> notices;
    Subscription s =
        device.dataFolderChanged.Connect([&](const std::filesystem::path& p) { notices.push_back(p); });

    ASSERT_TRUE(device.SetDataFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(device.dataFolder(), folder);
    EXPECT_EQ(notices, std::vector<std::filesystem::path>{folder});
}

TEST_F(DeviceFixture, DataFolderThatCannotBeMadeKeepsThePreviousOne) {
    platformtest::TempFolder temp;
    ASSERT_TRUE(device.SetDataFolder(temp.path()));
    // A plain file in the path makes it impossible to create a folder beneath it.
    platformtest::WriteAll(temp.path() / "file", "x");

    EXPECT_FALSE(device.SetDataFolder(temp.path() / "file" / "below"));
    EXPECT_FALSE(device.SetDataFolder(""));
    EXPECT_EQ(device.dataFolder(), temp.path());
    EXPECT_TRUE(Log::Contains("data folder"));
}

TEST_F(DeviceFixture, ScreenKeepsAUsableSize) {
    EXPECT_EQ(device.screenSize(), glm::ivec2(1125, 2436));
    device.SetScreenSize(540, 960);
    // A size with either side at zero or below is ignored, and the last good one stays.
    device.SetScreenSize(0, 0);
    device.SetScreenSize(800, -1);
    EXPECT_EQ(device.screenSize(), glm::ivec2(540, 960));

    device.SetRenderScale(0.75f);
    device.SetRenderScale(0.0f);
    device.SetRenderScale(-1.0f);
    EXPECT_FLOAT_EQ(device.renderScale(), 0.75f);
}

TEST_F(DeviceFixture, FrameRateAndRealTimeAreTheWorldClocks) {
    device.SetTargetFrameRate(30);
    EXPECT_EQ(world.time.targetFrameRate, 30);
    EXPECT_EQ(device.targetFrameRate(), 30);
    // 60 advances of 1/60 s add up to one second; the tolerance absorbs float rounding.
    for (int i = 0; i < 60; ++i) world.time.Advance(1.0f / 60.0f);
    EXPECT_NEAR(device.realtimeSinceStartup(), 1.0, 1e-5);

    device.SetSleepTimeout(60);
    EXPECT_EQ(device.sleepTimeout(), 60);
}

TEST_F(DeviceFixture, BackKeyIsSeenForExactlyTheNextFrame) {
    device.PressBack();
    EXPECT_FALSE(device.backPressed());
    device.Pump();
    EXPECT_TRUE(device.backPressed());
    // The next pump ends the press, so code that polls once per frame sees it once.
    device.Pump();
    EXPECT_FALSE(device.backPressed());
}

TEST_F(DeviceFixture, PauseNoticesArriveOnThePumpAndRepeatsAreDropped) {
    std::vector<bool> notices;
    Subscription s = device.pauseChanged.Connect([&](bool paused) { notices.push_back(paused); });

    device.NotifyPause(true);  // focus lost
    device.NotifyPause(true);  // then minimised: still the one pause
    EXPECT_TRUE(notices.empty());
    device.Pump();
    EXPECT_EQ(notices, std::vector<bool>{true});
    EXPECT_TRUE(device.isPaused());

    // Repeats are judged against the notice before them, not against the state at the last pump.
    // The device was paused already, so comparing only final states would lose the short resume.
    device.NotifyPause(false);
    device.NotifyPause(true);
    device.NotifyPause(true);
    device.Pump();
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true}));

    device.NotifyPause(false);
    device.Pump();
    EXPECT_FALSE(device.isPaused());
    EXPECT_EQ(notices.size(), 4u);
}

TEST_F(DeviceFixture, QuitIsAFlagForTheLoop) {
    EXPECT_FALSE(device.quitRequested());
    device.Quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(DeviceFixture, EveryHapticPulseAndMemoryRequestIsCounted) {
    device.HapticLight();
    device.HapticMedium();
    device.HapticMedium();
    device.Vibrate();
    device.CollectMemory();
    EXPECT_EQ(device.hapticLightCount(), 1);
    EXPECT_EQ(device.hapticMediumCount(), 2);
    EXPECT_EQ(device.vibrationCount(), 1);
    EXPECT_EQ(device.memoryCollectionCount(), 1);
}

}  // namespace

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // Records the current value, or its absence, before changing it. A null value unsets the
    // variable.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied into a string, because the pointer from getenv may not survive the setenv that
        // follows.
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first, so a variable set twice ends at its original value: with A replaced by B
        // and then C, B is restored and then A.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DeviceFixture, ThePerUserFolderIsUsedAndCreated) {
    platformtest::TempFolder temp;
    // Declared after the temporary folder, so the variables are restored before the folder object
    // goes away.
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", temp.path().c_str());
    ASSERT_TRUE(device.UsePreferencePath("HalvikTest", "Platform"));
    EXPECT_TRUE(std::filesystem::is_directory(device.dataFolder()));
    // rfind from position 0 tests for a prefix; normalising first evens out doubled slashes and
    // dots in the path.
    EXPECT_EQ(device.dataFolder().lexically_normal().string().rfind(temp.path().string(), 0), 0u);
}

TEST_F(DeviceFixture, AnEmptyDataHomeCountsAsUnset) {
    platformtest::TempFolder temp;
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", "");
    // With the first variable empty, the folder must fall back to .local/share under this home.
    env.Set("HOME", temp.path().c_str());
    ASSERT_TRUE(device.UsePreferencePath("HalvikTest", "Platform"));
    EXPECT_EQ(
        device.dataFolder().lexically_normal().string().rfind((temp.path() / ".local/share").string(), 0), 0u)
        << device.dataFolder();
}

TEST_F(DeviceFixture, TheSystemLanguageComesFromThePreferredLocales) {
    ScopedEnv env;
    // These two would override LANG, so they are cleared to keep the host's settings from deciding
    // the result.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    // A list in order of preference, separated by colons; its first entry decides.
    env.Set("LANGUAGE", "zh_TW:en_US");
    env.Set("LANG", "zh_TW.UTF-8");
    device.DetectSystemLanguage();
    EXPECT_EQ(device.systemLanguage(), "ChineseTraditional");
}

TEST_F(DeviceFixture, PulsesAreCountedWhetherOrNotAHapticDeviceExists) {
    device.EnableDeviceHaptics(true);
    device.HapticLight();
    device.Vibrate();
    EXPECT_EQ(device.hapticLightCount(), 1);
    EXPECT_EQ(device.vibrationCount(), 1);
}

}  // namespace
