/*
 * Checks how Resources turns short names into files below its root: text, JSON, folder listings
 * and images, and the refusal of paths that lead out of it. SetUp builds a small tree of good,
 * broken and misplaced files and points resources at it, and TearDown deletes it. Failures are
 * answered with nullopt, null, false or an empty list, and the reason goes to Log. That log is
 * shared by the whole process, so SetUp clears it before a test reads it.
 */
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/assets/AssetsTestSupport.h"

using namespace engine;

namespace assetstest {
namespace {

namespace fs = std::filesystem;

// The resource root is a folder inside base, not base itself. That leaves room for a file just
// outside the root that TearDown still removes.
class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Own folder per test and process: ctest runs tests side by side.
        base = fs::path(testing::TempDir()) /
               ("assets_resources_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(getpid()));
        // Removes what an interrupted run with the same test name and process id may have left
        // behind.
        fs::remove_all(base);
        root = base / "root";
        Write("Language/English.txt", "Play=Play\n");
        Write("data/b.json", R"({"value": 2})");
        Write("data/a.json", R"({"value": 1})");
        Write("data/notes.txt", "not json");
        Write("data/broken.json", "{\n  \"value\": 1,\n  \"other\" 2\n}\n");
        fs::create_directories(root / "data" / "sub.json");  // a folder, not a file
        Write("Level13/Broken.png", "not a picture");
        // This file really exists, so a failed read of "../outside.txt" shows a refusal and not
        // just a missing file.
        std::ofstream(base / "outside.txt") << "secret";
        // A default-constructed Resources starts at the game's asset folder, so the tests would
        // read the real assets without this call.
        resources.SetRoot(root.string());
    }
    void TearDown() override { fs::remove_all(base); }
    // Takes a path relative to root and creates the folders above it. Binary mode keeps "\n" as
    // one byte, so the text read back can be compared exactly.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    fs::path base, root;
    Resources resources;
};

TEST_F(ResourceFiles, TheDefaultRootIsTheGamesAssetFolder) {
    EXPECT_EQ(Resources().root(), HALVIK_ASSET_DIR);
}

TEST_F(ResourceFiles, ReadsTextAndJsonByPathWithOrWithoutExtension) {
    EXPECT_EQ(resources.ReadText("Language/English"), "Play=Play\n");
    EXPECT_EQ(resources.ReadText("Language/English.txt"), "Play=Play\n");
    // A missing file gives nullopt, which a caller can tell from an empty file.
    EXPECT_EQ(resources.ReadText("Language/Klingon"), std::nullopt);
    std::optional<Json> a = resources.ReadJson("data/a");
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)["value"], 1);
    EXPECT_TRUE(resources.Exists("data/b.json"));
    EXPECT_FALSE(resources.Exists("data/sub.json"));
}

TEST_F(ResourceFiles, AJsonParseErrorIsLoggedWithFileLineAndColumn) {
    EXPECT_EQ(resources.ReadJson("data/broken.json"), std::nullopt);
    EXPECT_TRUE(Log::Contains("data/broken.json: line 3, column 11: "))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
}

TEST_F(ResourceFiles, ListsAFolderSortedByNameKeepingOneExtension) {
    // broken.json is listed because a listing goes by name and does not parse, while sub.json is
    // left out because it is a folder.
    EXPECT_EQ(resources.ListFolder("data", ".json"),
              (std::vector<std::string>{"data/a.json", "data/b.json", "data/broken.json"}));
    // The extension also works without its dot.
    EXPECT_EQ(resources.ListFolder("data", "txt"), std::vector<std::string>{"data/notes.txt"});
    // Without an extension the three .json files and notes.txt count, and the folder sub.json
    // still does not.
    EXPECT_EQ(resources.ListFolder("data").size(), 4u);
    EXPECT_TRUE(resources.ListFolder("nothing here").empty());
}

TEST_F(ResourceFiles, RefusesPathsThatWouldLeaveTheRoot) {
    // The entries climb out directly, with and without an extension, or after first going down;
    // one is absolute and one is empty. "Language/.." ends at the root itself, which is a folder
    // and not a file inside it.
    for (const char* path :
         {"../outside.txt", "../outside", "Language/../../outside.txt", "/etc/hostname", "", "Language/.."}) {
        // Cleared for each path, so a "refused" line from an earlier one cannot satisfy the check.
        Log::Clear();
        EXPECT_EQ(resources.ReadText(path), std::nullopt) << path;
        EXPECT_FALSE(resources.Exists(path)) << path;
        EXPECT_TRUE(Log::Contains("refused")) << path;
    }
    EXPECT_TRUE(resources.ListFolder("..").empty());
    EXPECT_EQ(resources.LoadImage("../outside"), nullptr);
    // Dots inside names are fine.
    EXPECT_TRUE(Resources::IsSafePath("Sound/Music/Ch 01/a..b.ogg"));
    EXPECT_TRUE(Resources::IsSafePath("./Language/English"));
}

TEST_F(ResourceFiles, LoadsAnImageAsRgbaOnceAndCachesIt) {
    // 2 x 3 pixels, RGB, rows from the top.
    const unsigned char rgb[2 * 3 * 3] = {255, 0,   0,   0,  255, 0,  0,  0,  255,
                                          255, 255, 255, 10, 20,  30, 40, 50, 60};
    fs::create_directories(root / "Level13");
    // The last argument is the row stride in bytes, 2 pixels of 3 bytes, and stb answers 0 when
    // writing fails.
    ASSERT_NE(stbi_write_png((root / "Level13" / "Screwdriver14.png").c_str(), 2, 3, 3, rgb, 2 * 3), 0);

    std::shared_ptr<const ImageData> image = resources.LoadImage("Level13/Screwdriver14");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 3);
    ASSERT_EQ(image->pixels.size(), 2u * 3u * 4u);
    // The first two pixels, red and green, each gain an alpha of 255. Together with the last pixel
    // below, this fixes the row order: a flipped image would begin with 10, 20, 30.
    EXPECT_EQ(std::vector<int>(image->pixels.begin(), image->pixels.begin() + 8),
              (std::vector<int>{255, 0, 0, 255, 0, 255, 0, 255}));
    EXPECT_EQ(std::vector<int>(image->pixels.end() - 4, image->pixels.end()),
              (std::vector<int>{40, 50, 60, 255}));
    // Comparing shared pointers compares addresses, so an equal but freshly decoded copy would
    // fail.
    EXPECT_EQ(resources.LoadImage("Level13/Screwdriver14"), image);  // the same pixels, not read again
}

TEST_F(ResourceFiles, AMissingOrBrokenImageIsWarnedOnceAndAnswersNothing) {
    // Counts over the whole log since SetUp, so the expected numbers below are running totals: one
    // after the missing image, two after the broken one.
    auto warnings = [] {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Warning;
        return n;
    };
    EXPECT_EQ(resources.LoadImage("Level13/Nothing"), nullptr);
    // The failure has to be remembered under its name; otherwise an image asked for again and
    // again would fill the log.
    EXPECT_EQ(resources.LoadImage("Level13/Nothing"), nullptr);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(Log::Contains("image \"Level13/Nothing\" not found"));
    EXPECT_EQ(resources.LoadImage("Level13/Broken"), nullptr);
    EXPECT_EQ(resources.LoadImage("Level13/Broken"), nullptr);
    EXPECT_EQ(warnings(), 2);
    EXPECT_TRUE(Log::Contains("image \"Level13/Broken\" could not be decoded"));
}

}  // namespace
}  // namespace assetstest
