/*
 * Checks how settings are read from JSON, how Init derives values from the screen width, and how
 * the play order table is searched in both directions. Load takes a path and Parse takes text with
 * a name that appears in the log lines, so the tests find problems by searching the log. Bad input
 * is expected to leave defaults and a logged report, not an exception. The log and
 * Settings::instance are static, so the fixture empties the log before each test and clears the
 * pointer afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/log/Log.h"

using game::Settings;

namespace {

struct SettingsTest : ::testing::Test {
    SettingsTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~SettingsTest() override { Settings::instance = nullptr; }

    // Keeps the text of each line whose level is not Info, so errors count here as well as
    // warnings.
    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::Lines())
            if (line.level != engine::LogLevel::Info) out.push_back(line.text);
        return out;
    }
};

// The position in the table is the play order and the value is the level id. Play orders count
// from 1, so index 3 holds the fourth level played, which is id 13.
const std::vector<int> kShippedOrder = {16, 14, 15, 13, 3, 2, 1, 4, 5, 7, 6, 8, 9, 11, 10, 12, 17, 18};

TEST_F(SettingsTest, TheShippedAssetReadsCleanlyWithTheAuthoredTable) {
    const Settings s = Settings::Load(std::string(HALVIK_ASSET_DIR) + "/Settings.json");
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    EXPECT_EQ(s.orderedLevels, kShippedOrder);
    // A few of the tuned values, as shipped.
    EXPECT_FLOAT_EQ(s.nearClipPlaneView, 0.3f);
    EXPECT_FLOAT_EQ(s.gravity.y, -9.81f);
    EXPECT_FLOAT_EQ(s.MasterVolumeAndroid, 0.9f);
    EXPECT_FLOAT_EQ(s.droneVolume, 0.14f);
    EXPECT_EQ(s.buttonSelectEffectRepeatCount, 6);
    EXPECT_EQ(s.hintPointsForPuzzleSkip, 3);
    EXPECT_FLOAT_EQ(s.cameraOrbitSettings.PitchMax, 55.0f);
    EXPECT_EQ(s.defaultLanuage, "English");
    // Ends the test on a wrong size, because the next line reads element 0.
    ASSERT_EQ(s.languageSets.size(), 1u);
    EXPECT_EQ(s.languageSets[0].fontPreset, -1);
}

TEST_F(SettingsTest, InitDerivesTheScreenDependentValues) {
    struct Case {
        int width;
        float ratio;
        float multiplier;
        float threshold;
    };
    // The multiplier is 1125 / width, so 750 gives 1.5. The threshold is width times the ratio, so
    // 1080 * 0.02 gives 21.6.
    for (const Case c : {Case{1125, 1.0f, 1.0f, 1125.0f}, Case{750, 1.0f, 1.5f, 750.0f},
                         Case{1080, 0.02f, 1125.0f / 1080.0f, 21.6f}}) {
        Settings s;
        s.interactableMovedThresholdScreenRatio = c.ratio;
        s.RATE_ME_GOOGLE_PLAY = "https://example.com/rate";
        s.Init(c.width);
        // Init publishes the address of the object it is called on. A copy made later is not the
        // live instance, and the object has to stay in place while others use it.
        EXPECT_EQ(Settings::instance, &s);
        EXPECT_FLOAT_EQ(s.resolutionMultiplier, c.multiplier) << c.width;
        EXPECT_FLOAT_EQ(s.interactableMovedThreshold, c.threshold) << c.width;
        EXPECT_EQ(s.RATE_ME_URL, "https://example.com/rate");
    }
}

TEST_F(SettingsTest, AnEmptyStoreLinkLeavesTheRatingLinkEmpty) {
    Settings s;
    // The old value shows that Init overwrites the link even when the store link it copies is
    // empty.
    s.RATE_ME_URL = "left over";
    s.Init(1125);
    EXPECT_EQ(s.RATE_ME_URL, "");
}

TEST_F(SettingsTest, AScreenWithoutWidthScalesLikeTheReferenceScreen) {
    Settings s;
    // Dividing 1125 by a width of 0 would give no usable multiplier, so the reference width stands
    // in: the multiplier is 1 and the threshold is 1125 at the default ratio. The log still names
    // the real width.
    s.Init(0);
    EXPECT_FLOAT_EQ(s.resolutionMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(s.interactableMovedThreshold, 1125.0f);
    EXPECT_TRUE(engine::Log::Contains("screen width 0"));
}

TEST_F(SettingsTest, TheAssetGoesAwayAsTheLiveInstanceWhenDestroyed) {
    {
        // The inner scope ends the object's life before the last check. If its destructor did not
        // clear the pointer, instance would be left pointing at a dead object.
        Settings s;
        s.Init(1125);
        EXPECT_EQ(Settings::instance, &s);
    }
    EXPECT_EQ(Settings::instance, nullptr);
}

TEST_F(SettingsTest, MalformedFieldsAreReportedByNameAndKeepTheirDefaults) {
    // Good and bad fields are mixed at several depths, so the test shows that one bad value
    // neither stops the reading nor spoils its neighbours: PitchMax is taken although PitchMin
    // beside it is wrong.
    const Settings s = Settings::Parse(R"({
        "gravity": "down",
        "fadeInTime": 2.5,
        "buttonSelectEffectRepeatCount": 2.5,
        "orderedLevels": [16, "fourteen"],
        "cameraOrbitSettings": { "PitchMin": "low", "PitchMax": 60,
                                 "InitialCameraTarget": { "eyePosition": [1, "x", 3], "animationTime": 2 } },
        "languageSets": [ { "name": "Latin", "fontPreset": "none" } ],
        "shinyNewSetting": true
    })",
                                       "Broken.json");
    // Read cleanly: taken.
    EXPECT_FLOAT_EQ(s.fadeInTime, 2.5f);
    EXPECT_FLOAT_EQ(s.cameraOrbitSettings.PitchMax, 60.0f);
    EXPECT_FLOAT_EQ(s.cameraOrbitSettings.InitialCameraTarget.animationTime, 2.0f);
    // Wrong: the default stays, even half-way into a vector or a list.
    EXPECT_EQ(s.gravity, glm::vec3(0.0f, -9.81f, 0.0f));
    // 2.5 is a valid number but not a whole one. It is refused, not cut down to 2.
    EXPECT_EQ(s.buttonSelectEffectRepeatCount, 6);
    // The valid 16 before the bad entry must not survive, since a partly filled play order would
    // shift or lose levels.
    EXPECT_TRUE(s.orderedLevels.empty());
    EXPECT_FLOAT_EQ(s.cameraOrbitSettings.PitchMin, 10.0f);
    EXPECT_EQ(s.cameraOrbitSettings.InitialCameraTarget.eyePosition, glm::vec3(20.0f, 20.0f, 0.0f));
    EXPECT_TRUE(s.languageSets.empty());

    // A nested field is reported by its dotted path from the root. The list ends with a field the
    // settings do not know, which is reported too.
    for (const char* field : {"Broken.json: gravity", "Broken.json: buttonSelectEffectRepeatCount",
                              "Broken.json: orderedLevels", "Broken.json: cameraOrbitSettings.PitchMin",
                              "Broken.json: cameraOrbitSettings.InitialCameraTarget.eyePosition",
                              "Broken.json: languageSets", "Broken.json: shinyNewSetting"})
        EXPECT_TRUE(engine::Log::Contains(field)) << field;
    EXPECT_FALSE(engine::Log::Contains("Broken.json: fadeInTime"));
}

TEST_F(SettingsTest, NumbersTooLargeOrNestingTooDeepAreReportedNotThrown) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // Lines and columns count from 1 and point at the start of the number, sign included: in the
    // first text the 1 of 1e400 is the 17th character. Both numbers exceed what a double can hold.
    // The 5000 brackets go far beyond the limit of 128 levels.
    const Case cases[] = {
        {R"({ "fadeInTime": 1e400 })", "Huge.json: line 1, column 17: fadeInTime: number overflow"},
        {R"({ "cameraOrbitSettings": { "PitchMax": -1e999 } })",
         "Huge.json: line 1, column 40: cameraOrbitSettings.PitchMax: number overflow"},
        {"{ \"standTemplate\": " + std::string(5000, '[') + std::string(5000, ']') + " }",
         "Huge.json: nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case so that a message from the case before cannot satisfy
        // the check.
        engine::Log::Clear();
        const Settings s = Settings::Parse(c.text, "Huge.json");
        EXPECT_FLOAT_EQ(s.fadeInTime, Settings().fadeInTime);
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged << "\n" << engine::Log::Lines()[0].text;
    }
    // Numbers a whole-number setting cannot hold keep the default.
    engine::Log::Clear();
    // Both numbers fit a double, so the JSON itself reads well. They fail later, on conversion:
    // -3e9 lies below the smallest 32-bit integer, -2147483648. That is why the message differs
    // from the overflow above.
    const Settings s = Settings::Parse(
        R"({ "buttonSelectEffectRepeatCount": 1e300, "startHintPoints": -3e9 })", "Range.json");
    EXPECT_EQ(s.buttonSelectEffectRepeatCount, Settings().buttonSelectEffectRepeatCount);
    EXPECT_EQ(s.startHintPoints, Settings().startHintPoints);
    EXPECT_TRUE(engine::Log::Contains("Range.json: buttonSelectEffectRepeatCount: number out of range"));
    EXPECT_TRUE(engine::Log::Contains("Range.json: startHintPoints: number out of range"));
}

TEST_F(SettingsTest, MissingFieldsAreReportedAndKeepTheirDefaults) {
    const Settings s = Settings::Parse(R"({ "pinchSensitivity": 0.9 })", "Sparse.json");
    EXPECT_FLOAT_EQ(s.pinchSensitivity, 0.9f);
    EXPECT_FLOAT_EQ(s.viewZoomTime, 0.5f);
    EXPECT_EQ(s.startHintPoints, 4);
    EXPECT_TRUE(engine::Log::Contains("Sparse.json: viewZoomTime: missing"));
    EXPECT_TRUE(engine::Log::Contains("Sparse.json: orderedLevels: missing"));
    // A field that is present must not be listed among the missing ones.
    EXPECT_FALSE(engine::Log::Contains("Sparse.json: pinchSensitivity"));
}

TEST_F(SettingsTest, AFileThatCannotBeReadLeavesEveryDefault) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The first text breaks off inside a vector and the second is valid JSON of the wrong kind. In
    // the first, the -1 already read for y must not reach gravity, which keeps -9.81.
    for (const Case& c : {Case{"not JSON", "{ \"gravity\": [0, -1"}, Case{"not an object", "[1, 2, 3]"}}) {
        engine::Log::Clear();
        const Settings s = Settings::Parse(c.text, "Odd.json");
        EXPECT_EQ(s.gravity, glm::vec3(0.0f, -9.81f, 0.0f)) << c.what;
        EXPECT_TRUE(engine::Log::Contains("Odd.json")) << c.what;
    }
    engine::Log::Clear();
    // With Load the path itself serves as the name in the log line.
    const Settings missing = Settings::Load("/nonexistent/halvik/Settings.json");
    EXPECT_FLOAT_EQ(missing.finalBloom, 20.0f);
    EXPECT_TRUE(engine::Log::Contains("/nonexistent/halvik/Settings.json: cannot be read"));
}

TEST_F(SettingsTest, APlayOrderTableOfTheWrongShapeIsReported) {
    // The result is dropped because only the reports matter. One table breaks three rules at once:
    // its length, the repeated 16, and the id 21. The entry number in the report counts from 0, so
    // 21 is entry 3.
    Settings::Parse(R"({ "orderedLevels": [16, 14, 16, 21] })", "Short.json");
    EXPECT_TRUE(engine::Log::Contains("Short.json: orderedLevels: has 4 entries where 18 are expected"));
    EXPECT_TRUE(engine::Log::Contains("level id 16 appears twice"));
    EXPECT_TRUE(engine::Log::Contains("entry 3 is 21"));
}

TEST_F(SettingsTest, PlayOrderLookUpsStayInsideTheTable) {
    Settings s;
    // The look-ups need only the table, so the test fills it directly and does not call Init.
    s.orderedLevels = kShippedOrder;
    struct Case {
        int playOrder;
        int levelId;
    };
    // A play order outside 1 to 18 yields level id 0, so 0, 19 and -3 must not index the table.
    for (const Case c : {Case{1, 16}, Case{4, 13}, Case{5, 3}, Case{8, 4}, Case{16, 12}, Case{17, 17},
                         Case{18, 18}, Case{0, 0}, Case{19, 0}, Case{-3, 0}})
        EXPECT_EQ(s.LevelIdAt(c.playOrder), c.levelId) << c.playOrder;
    EXPECT_TRUE(engine::Log::Contains("no level at play order 19"));

    // The reverse search also answers 0 when the id is not in the table, as for 20.
    for (const Case c : {Case{1, 16}, Case{5, 3}, Case{17, 17}, Case{0, 20}, Case{0, 0}})
        EXPECT_EQ(s.PlayOrderOf(c.levelId), c.playOrder) << c.levelId;
}

}  // namespace
