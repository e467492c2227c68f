// Authored files are read without trusting them: numbers too large, nesting too deep.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/JsonReader.h"
#include "engine/assets/SceneLoader.h"
#include "tests/engine/assets/AssetsTestSupport.h"

using namespace engine;

namespace assetstest {
namespace {

// A resource root of its own, written by the test and removed after it.
class UntrustedFiles : public AssetsTest {
protected:
    // The base set-up runs first, so the SetRoot at the end is the one that counts during the
    // test.
    void SetUp() override {
        AssetsTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "untrusted-json-XXXXXX").string();
        // mkdtemp writes the name it chose over the X characters in place, so it needs a
        // modifiable buffer, and pattern holds the real folder only after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "prefabs");
        resources.SetRoot(root.string());
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot end the test
        // run.
        std::filesystem::remove_all(root, ec);
    }
    // Creates no folders, so path has to start with "scenes" or "prefabs", which SetUp made.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root;
};

TEST_F(UntrustedFiles, ANumberTooLargeIsALoadErrorNamingTheFileAndField) {
    struct Case {
        const char* scene;
        const char* prefab;  // written to prefabs/Big.json when set
        std::string logged;
    };
    // A double ends near 1.8e308, so 1e400 and -1e999 do not fit. The column is where the number
    // starts, with its sign: in the second case the minus is the 47th character. In the last case
    // the scene itself is fine, and the error has to name the prefab file it pulls in.
    const Case cases[] = {
        {"{\"objects\": [{\"name\": \"Room\",\n \"components\": [{\"type\": \"Probe\", \"speed\": 1e400}]}]}",
         nullptr, "scenes/Big.json: line 2, column 44: objects[0].components[0].speed: number overflow"},
        {"{\"objects\": [{\"name\": \"Room\", \"position\": [0, -1e999, 0]}]}", nullptr,
         "scenes/Big.json: line 1, column 47: objects[0].position[1]: number overflow"},
        {"{\"objects\": [{\"prefab\": \"Big\"}]}", "{\"name\": \"Gem\", \"scale\": [1e400, 1, 1]}",
         "prefabs/Big.json: line 1, column 27: scale[0]: number overflow"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        Write("scenes/Big.json", c.scene);
        if (c.prefab) Write("prefabs/Big.json", c.prefab);
        SceneLoader loader(resources);
        EXPECT_EQ(loader.Load("Big"), nullptr) << c.scene;
        EXPECT_FALSE(loader.errors().empty()) << c.scene;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.scene << "\n"
                                             << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
    }
}

// Deeper than any room; before the limit the builder's recursion overflowed the stack.
std::string NestedChildren(int depth) {
    // Depth 1 gives {"objects": [{"name": "N", "children": []}]}. An object adds two levels, its
    // braces and its children array, on top of the outer two. So depth 40 is 82 levels and passes
    // the limit of 128, while 50000 is 100002.
    std::string text = "{\"objects\": [";
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"N\", \"children\": [";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST_F(UntrustedFiles, NestingDeeperThanTheLimitIsRefusedWithAMessage) {
    Write("scenes/Deep.json", NestedChildren(50000));
    SceneLoader loader(resources);
    EXPECT_EQ(loader.Load("Deep"), nullptr);
    EXPECT_TRUE(Log::Contains("scenes/Deep.json: nested deeper than 128 levels; refused"));

    Log::Clear();
    // The scene that uses this prefab is shallow, so the limit has to be applied to the prefab
    // file as well. The depth sits in a field value here, not in children.
    Write("prefabs/Deep.json", "{\"name\": \"Gem\", \"components\": [{\"type\": \"Probe\", \"pose\": " +
                                   std::string(100000, '[') + std::string(100000, ']') + "}]}");
    Write("scenes/UsesDeep.json", "{\"objects\": [{\"prefab\": \"Deep\"}]}");
    EXPECT_EQ(loader.Load("UsesDeep"), nullptr);
    EXPECT_TRUE(Log::Contains("prefabs/Deep.json: nested deeper than 128 levels; refused"));

    // A room nesting well inside the limit still loads.
    Write("scenes/Fine.json", NestedChildren(40));
    EXPECT_NE(loader.Load("Fine"), nullptr) << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
}

TEST_F(UntrustedFiles, ADocumentBuiltInMemoryIsHeldToTheSameLimit) {
    Json document = Json::object();
    // Points at the innermost array so far. Following it down avoids recursion, and the pointer
    // stays valid because an array gets its one element and is not changed again before the
    // pointer moves into that element.
    Json* objects = &(document["objects"] = Json::array());
    for (int i = 0; i < 50000; ++i) {
        objects->push_back(Json{{"name", "N"}, {"children", Json::array()}});
        objects = &objects->back()["children"];
    }
    SceneLoader loader(resources);
    // No text is parsed here, so a limit kept only in the parser would miss this document. The
    // path is just the label for messages; no such file is written.
    EXPECT_EQ(loader.LoadDocument(document, "scenes/InMemory.json", "InMemory"), nullptr);
    ASSERT_EQ(loader.errors().size(), 1u);
    EXPECT_EQ(loader.errors()[0], "scenes/InMemory.json: nested deeper than 128 levels; refused");
}

TEST(JsonReader, ReadsWhatTheLibraryReadsAndNamesWhereItStopped) {
    std::string error;
    // 18446744073709551615 is the largest unsigned 64-bit value. Reading it as a double would
    // round it, so it checks that big whole numbers stay whole.
    const std::optional<Json> fine = JsonReader::Parse(
        "{\"a\": [1, -2, 3.5, \"x\", true, null, {\"b\": {}}], \"c\": 18446744073709551615}", "f.json",
        error);
    ASSERT_TRUE(fine.has_value()) << error;
    EXPECT_EQ(*fine, Json::parse("{\"a\": [1, -2, 3.5, \"x\", true, null, {\"b\": {}}], \"c\": "
                                 "18446744073709551615}"));

    struct Case {
        const char* text;
        std::string error;
    };
    // The element path counts from zero and includes the element being read: in the second case 1
    // and 2 are a[0] and a[1], so the stray comma stands where a[2] should begin. Empty text has
    // no path at all.
    const Case cases[] = {
        {"{\"a\": {\"b\": [1, 2, 1e400]}}",
         "f.json: line 1, column 20: a.b[2]: number overflow parsing '1e400'"},
        {"{\"a\": [1,\n  2,, 3]}", "f.json: line 2, column 5: a[2]: syntax error"},
        {"", "f.json: line 1, column 1: syntax error"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(JsonReader::Parse(c.text, "f.json", error).has_value()) << c.text;
        // rfind with position 0 tests for a prefix, so the message may go on with further detail.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // Three nested arrays are deeper than 2 but not deeper than 3, so a document exactly at the
    // limit is accepted.
    EXPECT_TRUE(JsonReader::NestsDeeperThan(Json::parse("[[[1]]]"), 2));
    EXPECT_FALSE(JsonReader::NestsDeeperThan(Json::parse("[[[1]]]"), 3));
}

}  // namespace
}  // namespace assetstest
