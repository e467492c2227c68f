// Static labels filled from the language file, and the fonts of a language: the preset's font
// in place of the authored one, texts shrunk once for the languages whose glyphs run large,
// a label's own font for one language, and the larger minimum size of the Russian texts.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/FontOverrider.h"
#include "core/Language.h"
#include "core/Localizator.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/ChapterButton.h"
#include "frontend/LevelSelectButton.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

// A resource root of its own with a few language files; Language points at it while it lives.
class LanguageFolder {
public:
    LanguageFolder() : root(fs::temp_directory_path() / ("halvik-fonts-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "Language");
        Write("English", "title=Journal\nchapterName1=Clockwork House\n");
        Write("ChineseTraditional", "title=Journal (zh)\n");
        Write("Russian", "chapterName1=Clockwork House (ru)\nplayButton=Play (ru)\n");
    }
    void Use() const { game::Language::SetResourceRoot(root); }
    ~LanguageFolder() {
        game::Language::Reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

private:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Language" / (name + ".txt")) << text;
    }
    fs::path root;
};

game::Settings FontSettings() {
    game::Settings settings;
    settings.defaultFonts = {"DejaVuSans", "DejaVuSerif"};
    settings.fontPresets = {{"Wide", {"DejaVuSansMono", "DejaVuSansMono"}}};
    settings.supportedLanguages = {"English", "ChineseTraditional", "Russian"};
    settings.defaultLanuage = "English";
    settings.languageSets = {{"Latin", {"English", "Russian"}, -1}, {"Han", {"ChineseTraditional"}, 0}};
    return settings;
}

class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::Language::Reset();
        folder.Use();
        engine::Log::SetEcho(false);
        world.MakeCurrent();
        world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
    }
    void TearDown() override { game::Language::Reset(); }
    // A label with its Localizator; its Start runs on the next Step.
    engine::Text* Label(const std::string& key, const std::string& font = "DejaVuSans") {
        engine::GameObject* object = world.scenes.activeScene()->CreateObject("Label");
        auto* text = object->AddComponent<engine::Text>();
        text->SetText("authored");
        text->SetFont(font);
        text->SetFontSize(40);
        text->SetFontSizeMin(20);
        text->SetFontSizeMax(40);
        text->SetFontStyle(engine::FontStyle::Bold);
        localizator = object->AddComponent<game::Localizator>();
        localizator->textId = key;
        return text;
    }
    void Step() { world.RunStarts(); }

    engine::World world;
    game::Localizator* localizator = nullptr;
    LanguageFolder folder;
};

TEST_F(LocalisationTest, ALabelTakesItsKeysTextWhenItStartsAndKeepsItsOwnWithoutAKey) {
    game::Language::Init("English", FontSettings());
    engine::Text* keyed = Label("Title");  // keys match with a small first letter
    engine::Text* plain = Label("");
    Step();
    EXPECT_EQ(keyed->text(), "Journal");
    EXPECT_EQ(plain->text(), "authored");
    // No preset for English: the authored fonts and sizes stay.
    EXPECT_EQ(keyed->font(), "DejaVuSans");
    EXPECT_EQ(keyed->fontSize(), 40);
    EXPECT_EQ(keyed->fontStyle(), engine::FontStyle::Bold);
}

TEST_F(LocalisationTest, ANonBoldLanguageGetsThePresetFontAndShrinksEachLabelOnce) {
    ASSERT_TRUE(game::Language::Init("ChineseTraditional", FontSettings()));
    ASSERT_TRUE(game::Language::currentFontPreset);
    engine::Text* text = Label("title");
    Step();
    EXPECT_EQ(text->text(), "Journal (zh)");
    EXPECT_EQ(text->font(), "DejaVuSansMono");
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->fontSizeMin(), 16);
    EXPECT_EQ(text->fontSizeMax(), 32);
    EXPECT_EQ(text->fontStyle(), engine::FontStyle::Normal);

    localizator->Init();
    game::Language::SetFont(text);
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->fontSizeMax(), 32);
    EXPECT_TRUE(engine::Log::Contains("Initting"));
}

TEST_F(LocalisationTest, AFontOutsideTheDefaultsIsKeptInEveryLanguage) {
    game::Language::Init("ChineseTraditional", FontSettings());
    engine::Text* text = Label("title", "DejaVuSerifDisplay");
    Step();
    EXPECT_EQ(text->font(), "DejaVuSerifDisplay");
    EXPECT_EQ(text->fontSize(), 40);
}

TEST_F(LocalisationTest, TheLastOverriderForTheLanguageWins) {
    game::Language::Init("ChineseTraditional", FontSettings());
    engine::Text* text = Label("title");
    localizator->overridedFonts = {
        {"ChineseTraditional", "FirstFace"}, {"Russian", "OtherFace"}, {"ChineseTraditional", "SecondFace"}};
    Step();
    EXPECT_EQ(text->font(), "SecondFace");
}

TEST_F(LocalisationTest, APresetIndexPastTheListIsLoggedAndReplacesNothing) {
    game::Settings settings = FontSettings();
    settings.languageSets[1].fontPreset = 3;
    game::Language::Init("ChineseTraditional", settings);
    EXPECT_FALSE(game::Language::currentFontPreset);
    EXPECT_TRUE(engine::Log::Contains("font preset 3"));
    engine::Text* text = Label("title");
    Step();
    EXPECT_EQ(text->font(), "DejaVuSans");
}

TEST_F(LocalisationTest, RussianCardTextsNeverAutoSizeBelowTwentyEight) {
    game::Language::Init("Russian", FontSettings());
    engine::GameObject* object = world.scenes.activeScene()->CreateObject("Card");
    auto* header = object->AddComponent<engine::Text>();
    auto* chapter = object->AddComponent<game::ChapterButton>();
    chapter->buttonHeader = engine::Ref<engine::Text>(header);
    chapter->Init();
    EXPECT_EQ(header->text(), "Clockwork House (ru)");
    EXPECT_EQ(header->fontSizeMin(), 28);
    EXPECT_EQ(chapter->smallButtonPlayText, "Play (ru)");

    auto* name = world.scenes.activeScene()->CreateObject("Name")->AddComponent<engine::Text>();
    auto* level = object->AddComponent<game::LevelSelectButton>();
    level->levelName = engine::Ref<engine::Text>(name);
    level->SetButtonText("01 x");
    EXPECT_EQ(name->fontSizeMin(), 28);
}

// The shipped interface in the player's language.
class ShippedLabels : public FrontendTest {};

TEST_F(ShippedLabels, FollowTheSystemLanguage) {
    BootOptions options;
    options.language = "German";
    Boot(options);
    EXPECT_EQ(TextOf(kTitle + "/Buttons/PlayButton/Label"), "Spielen");
    // A window's labels are filled when it first shows.
    Stack().OpenWindow(game::Windows::WindowType::OPTIONS, false);
    h->Frames(2);
    EXPECT_EQ(TextOf(kWindows + "/Options/Panel/Title"), "Optionen");
    Back();
    h->Wait(0.5f);
    GoToChapterMenu();
    EXPECT_EQ(TextOf(kShop + "/Title"), "Kapitel");
    EXPECT_EQ(TextOf(kShop + "/Cards/Chapter1/Header"), "Das Uhrwerkhaus");
}

}  // namespace
}  // namespace frontendtest
