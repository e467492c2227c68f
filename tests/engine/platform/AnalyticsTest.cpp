/*
 * Checks the local analytics log: events are appended to a file in the data folder as one JSON
 * object per line and also kept in memory. The tests write events, read the file back and parse
 * it, covering awkward names, invalid text, the size cap with its rotation to a second file, and
 * use without a folder. Each fixture test gets its own temporary folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalAnalytics.h"

using namespace engine;

namespace {

// Splits the file at line breaks, which getline removes. A raw line break inside an event would
// therefore show up as an extra entry.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(platformtest::ReadAll(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct AnalyticsFixture : ::testing::Test {
    AnalyticsFixture() {
        Log::SetEcho(false);
        analytics.SetDataFolder(temp.path());
    }
    std::filesystem::path File() const { return temp.path() / LocalAnalytics::kFileName; }
    platformtest::TempFolder temp;
    LocalAnalytics analytics;
};

TEST_F(AnalyticsFixture, EachEventIsOneJsonLineWithItsNameAndParametersInOrder) {
    // Names are built from object names and item types, so anything may appear in them.
    const std::vector<std::string> names = {
        "LevelComplete",
        "UseItem_\"Door\"_Key",
        "PuzzleComplete_back\\slash",
        "CollectItem_line\nbreak\ttab",
        std::string("Control_") + char(1) + char(31),
        "ActivatedHint_Übergang_鍵",
        "{\"injected\": true}",
    };
    for (const std::string& name : names) analytics.CustomEvent(name, {{"version", 1}, {"id", 17}});

    const std::vector<std::string> lines = Lines(File());
    // One name contains a line break, so equal counts show that it was escaped on the way out.
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // The ordered type keeps the keys as written, whereas plain json would sort id before
        // version. Passing false turns off exceptions, so bad text gives a discarded value.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(lines[i], nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << lines[i];
        EXPECT_EQ(j["name"], names[i]);
        ASSERT_TRUE(j["parameters"].is_object());
        std::vector<std::string> keys;
        for (const auto& [key, value] : j["parameters"].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"version", "id"}));
        EXPECT_EQ(j["parameters"]["id"], 17);
    }
    ASSERT_EQ(analytics.events().size(), names.size());
    EXPECT_EQ(analytics.events()[1].name, names[1]);
    EXPECT_EQ(analytics.events()[1].parameters, (AnalyticsParameters{{"version", 1}, {"id", 17}}));
}

TEST_F(AnalyticsFixture, BrokenTextInANameStillGivesAValidLine) {
    // 0xC3 opens a two-byte UTF-8 sequence but 0x28 cannot continue it, and 0xFF is never valid
    // UTF-8.
    analytics.CustomEvent(std::string("Bad_") + char(0xC3) + char(0x28) + char(0xFF), {{"id", 0}});
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 1u);
    nlohmann::json j = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << lines[0];
    // rfind from position 0 is a prefix test; how the broken bytes are replaced is left open.
    EXPECT_EQ(j["name"].get<std::string>().rfind("Bad_", 0), 0u);
}

TEST_F(AnalyticsFixture, AFullFileRotatesSoTheLatestEventsAreKept) {
    analytics.SetFileCap(1000);
    for (int i = 0; i < 40; ++i)
        analytics.CustomEvent("Event" + std::to_string(i), {{"version", 1}, {"id", i}});

    const auto current = std::filesystem::file_size(File());
    const auto previous = std::filesystem::file_size(temp.path() / LocalAnalytics::kPreviousFileName);
    EXPECT_LE(current, 1000u);
    EXPECT_LE(previous, 1000u);
    EXPECT_GT(previous, 900u);  // a file rotates only when the next line does not fit
    const std::vector<std::string> lines = Lines(File());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["name"], "Event39");
    // Every event is still in memory.
    EXPECT_EQ(analytics.events().size(), 40u);
}

TEST_F(AnalyticsFixture, AFileFromAnEarlierRunCountsTowardTheCap) {
    // 951 bytes with the line break leave 49 under the cap of 1000, too few for the next event.
    platformtest::WriteAll(File(), std::string(950, 'x') + "\n");
    // A fresh object has written nothing itself, so it must take the size of the file already on
    // disk.
    LocalAnalytics later;
    later.SetDataFolder(temp.path());
    later.SetFileCap(1000);
    later.CustomEvent("AfterRestart", {{"id", 0}});
    EXPECT_TRUE(std::filesystem::exists(temp.path() / LocalAnalytics::kPreviousFileName));
    EXPECT_EQ(Lines(File()).size(), 1u);
}

TEST(Analytics, WithoutADataFolderEventsAreKeptInMemoryOnly) {
    LocalAnalytics analytics;
    analytics.CustomEvent("LevelStart", {{"version", 1}, {"id", 1}});
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "LevelStart");
}

}  // namespace
