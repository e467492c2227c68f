/*
 * Checks how language text is split into keys and texts, how a lookup treats the first letter of a
 * key, and which language file is used when the wanted one is unsuitable. The parsing tests pass
 * strings straight to ParseTextItems, while the loading tests write files into a temporary folder
 * and name it with SetResourceRoot before calling LoadLanguage. The last tests read the shipped
 * files through the root that is in force after a reset. Language keeps its table and choice in
 * static state, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "engine/log/Log.h"
#include "tests/game/core/TempFolder.h"

using game::Language;
using game::testing::TempFolder;

namespace {

struct LanguageFixture : ::testing::Test {
    LanguageFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        Language::Reset();
    }
    ~LanguageFixture() override { Language::Reset(); }

    // Puts the file where loading looks for it, Language/<name>.txt below the root; the test still
    // has to pass folder.path to SetResourceRoot.
    void WriteLanguage(const std::string& name, const std::string& text) {
        TempFolder::Write(folder.path / "Language" / (name + ".txt"), text);
    }

    TempFolder folder;
};

TEST_F(LanguageFixture, FileLinesBecomeKeysAndTexts) {
    struct Case {
        const char* line;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"levelName1=Study", "levelName1", "Study"},
        {"LevelName2=Music Room", "levelName2", "Music Room"},  // first letter lower-cased
        {"A=single", "A", "single"},                            // one-character key keeps its case
        {"sum=1=2=3", "sum", "1=2=3"},                          // later "=" belong to the text
        {"note1=Line one<br>line two<br>", "note1", "Line one\nline two\n"},
        {" spaced key = padded ", " spaced key ", " padded "},  // nothing is trimmed
        {"empty=", "empty", ""},
        {"=orphan", "", "orphan"},
        {"crlf=ends with CR\r", "crlf", "ends with CR"},  // a trailing CR is dropped
        {"inner=a\rb", "inner", "a\rb"},                  // only at the end of a line
        {"KEY=upper", "kEY", "upper"},
    };
    for (const Case& tc : cases) {
        const Language::TextTable items = Language::ParseTextItems(tc.line, "test");
        // Has to be fatal, because the next lines dereference begin(), which an empty table does
        // not allow.
        ASSERT_EQ(items.size(), 1u) << tc.line;
        EXPECT_EQ(items.begin()->first, tc.key) << tc.line;
        EXPECT_EQ(items.begin()->second, tc.text) << tc.line;
    }
}

TEST_F(LanguageFixture, LinesWithoutAnEqualsSignAreSkipped) {
    // Covers an empty first line, a CR before the line end, words without "=", a line holding just
    // a CR, and a last line without a line end.
    const auto items = Language::ParseTextItems("\nfirst=1\r\njust words\n\r\n\nsecond=2", "test");
    EXPECT_EQ(items, (Language::TextTable{{"first", "1"}, {"second", "2"}}));
}

TEST_F(LanguageFixture, ATruncatedFileIsReportedWithTheFileAndLine) {
    struct Case {
        const char* text;
        std::string warning;
    };
    const Case cases[] = {
        {"first=1\nsecond=", "Cut.txt line 2: key \"second\" has no text"},
        {"first=1\nsecond=Two wor", "Cut.txt line 2: the file ends inside this line"},
        {"first=1\nsecondKey\n", "Cut.txt line 2: \"secondKey\" has no '=' and no text; skipped"},
        {"first=1\nsecondK", "Cut.txt line 2: \"secondK\" has no '=' and no text; skipped"},
    };
    for (const Case& c : cases) {
        // Empties the log per case, so a warning from an earlier case cannot satisfy this one.
        engine::Log::Clear();
        const auto items = Language::ParseTextItems(c.text, "Cut.txt");
        // The complete line before the damaged one must survive; at() throws if the key is
        // missing.
        EXPECT_EQ(items.at("first"), "1") << c.text;
        EXPECT_TRUE(engine::Log::Contains(c.warning)) << c.text;
    }
    engine::Log::Clear();
    // The counterpart: CR line ends, an empty line and a line of blanks in a file that ends with a
    // line end must not cause a warning.
    Language::ParseTextItems("first=1\r\n\nsecond=2\n  \n", "Whole.txt");
    // The streamed text is evaluated only when the check fails, and then the log holds at least
    // one line, so index 0 exists.
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines()[0].text;
}

TEST_F(LanguageFixture, ALeadingByteOrderMarkIsNotPartOfTheFirstKey) {
    // The "t" of "title" ends the escape \xBF because it is no hex digit. A key starting with a to
    // f would be read as part of the escape.
    const auto items = Language::ParseTextItems("\xEF\xBB\xBFtitle=Halvik\n", "test");
    EXPECT_EQ(items, (Language::TextTable{{"title", "Halvik"}}));
}

TEST_F(LanguageFixture, ARepeatedKeyKeepsTheLaterTextAndIsReported) {
    // "Hint" is stored as "hint" once its first letter is lower-cased, so the two lines collide on
    // one key.
    const auto items = Language::ParseTextItems("hint=old\nHint=new\n", "Broken.txt");
    EXPECT_EQ(items, (Language::TextTable{{"hint", "new"}}));
    EXPECT_TRUE(engine::Log::Contains("Broken.txt line 2: key \"hint\" appears again"));
}

TEST_F(LanguageFixture, FirstLetterToLowerLeavesShortStringsAlone) {
    // A string of one character keeps its case, so "A" stays while "Ab" changes. The last entry
    // starts with a two-byte UTF-8 letter, which must pass through untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"A", "A"}, {"Ab", "ab"}, {"ab", "ab"}, {"1A", "1A"}, {"\xC3\x84rger", "\xC3\x84rger"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(Language::FirstLetterToLower(in), out) << in;
}

TEST_F(LanguageFixture, LookupsMatchTheFirstLetterInEitherCaseAndMissingKeysReadNull) {
    EXPECT_EQ(Language::GetText("levelName1"), "null");  // before any language is loaded
    // Fills the static table directly, so the lookup is tested without any file.
    Language::textItems = Language::ParseTextItems("levelName1=Study\nX=ex\n", "test");
    EXPECT_EQ(Language::GetText("levelName1"), "Study");
    EXPECT_EQ(Language::GetText("LevelName1"), "Study");
    EXPECT_EQ(Language::GetText("X"), "ex");
    // One-character keys are not lower-cased, neither when stored nor when looked up, so "X" and
    // "x" are different keys.
    EXPECT_EQ(Language::GetText("x"), "null");
    EXPECT_EQ(Language::GetText("levelName99"), "null");
    EXPECT_EQ(Language::GetText(""), "null");
}

TEST_F(LanguageFixture, TheLanguageFallsBackToTheDefaultWhenItCannotBeUsed) {
    WriteLanguage("English", "hello=Hello");
    WriteLanguage("German", "hello=Hallo");
    WriteLanguage("French", "hello=Bonjour");  // shipped but not supported
    Language::SetResourceRoot(folder.path);
    const std::vector<std::string> supported = {"English", "German", "Spanish"};
    struct Case {
        const char* system;
        const char* chosen;
        const char* hello;
    };
    const Case cases[] = {
        {"German", "German", "Hallo"},   {"English", "English", "Hello"},
        {"French", "English", "Hello"},   // not supported
        {"Spanish", "English", "Hello"},  // supported, but no file
        {"", "English", "Hello"},
    };
    for (const Case& tc : cases) {
        // Returns true for a fallback as well: the result says that some language was loaded, and
        // currentLanguage says which.
        EXPECT_TRUE(Language::LoadLanguage(tc.system, supported, "English")) << tc.system;
        EXPECT_EQ(Language::currentLanguage, tc.chosen) << tc.system;
        EXPECT_EQ(Language::GetText("hello"), tc.hello) << tc.system;
    }
    // The log is not emptied between the cases, so the message from the Spanish case is still
    // there after the loop.
    EXPECT_TRUE(engine::Log::Contains("no readable file for Spanish"));
}

TEST_F(LanguageFixture, WithoutTheDefaultFileEveryTextReadsNull) {
    Language::SetResourceRoot(folder.path);
    WriteLanguage("German", "hello=Hallo");
    // A table left from before must not survive a failed load, or the game would show texts of
    // another language.
    Language::textItems = {{"hello", "stale"}};
    // Italian is not supported and English has no file. The German file exists, but it is neither
    // the language asked for nor the default, so it is not used.
    EXPECT_FALSE(Language::LoadLanguage("Italian", {"German"}, "English"));
    EXPECT_EQ(Language::GetText("hello"), "null");
    EXPECT_TRUE(engine::Log::Contains("English.txt cannot be read"));
}

// The shipped language files.
struct ShippedLanguages : LanguageFixture {
    // Uses EXPECT because the fatal ASSERT macros need a function returning void. An unreadable
    // file is therefore reported here, and the caller goes on with what the empty text parses to.
    static Language::TextTable Load(const std::string& name) {
        const std::string text = TempFolder::Read(Language::ResourceRoot() / "Language" / (name + ".txt"));
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find('\r'), std::string::npos) << name << " should have LF line ends";
        return Language::ParseTextItems(text, name);
    }
};

TEST_F(ShippedLanguages, EnglishHoldsEveryKeyTheGameAsksFor) {
    const Language::TextTable english = Load("English");
    std::vector<std::string> keys = {"notificationTitle", "notificationBody", "gemCollected",
                                     "levelCompleteText"};
    for (int id = 1; id <= 18; ++id) keys.push_back("levelName" + std::to_string(id));
    // Level names run from 1 to 18 and then 20; no name is demanded for 19.
    keys.push_back("levelName20");
    for (int n = 1; n <= 4; ++n) keys.push_back("chapterName" + std::to_string(n));
    for (int id = 1; id <= 18; ++id) keys.push_back("note" + std::to_string(id));
    for (const std::string& key : keys) {
        auto it = english.find(key);
        ASSERT_NE(it, english.end()) << key;
        EXPECT_FALSE(it->second.empty()) << key;
    }
    EXPECT_FALSE(engine::Log::Contains("appears again"));
}

TEST_F(ShippedLanguages, GermanIsASubsetOfEnglishAndIsChosenForGermanDevices) {
    const Language::TextTable english = Load("English");
    const Language::TextTable german = Load("German");
    // Guards the loop below, which would pass without checking anything if the table were empty.
    EXPECT_GT(german.size(), 20u);
    for (const auto& [key, text] : german) EXPECT_TRUE(english.count(key)) << key;
    EXPECT_FALSE(engine::Log::Contains("appears again"));

    // No resource root is set in this test, so the shipped files are loaded.
    ASSERT_TRUE(Language::LoadLanguage("German", {"English", "German"}, "English"));
    EXPECT_EQ(Language::GetText("notificationTitle"), german.at("notificationTitle"));
    // Had the load fallen back to English, the title would equal the English one.
    EXPECT_NE(Language::GetText("notificationTitle"), english.at("notificationTitle"));
}

}  // namespace
