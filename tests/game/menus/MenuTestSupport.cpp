/*
 * Boots the menus from a fixture scene on the game's own assets and gives tests short calls for
 * tapping, going back and reading the result. Boot prepares the device, AR, save file, components
 * and language before it installs the scene, because the first frame runs the start-up code that
 * uses them. The input helpers pass through the harness and then normally wait for animations to
 * end, so that checks see a settled state. Find, Stack, SavedRecord and the other readers expect
 * Boot to have run.
 */
#include "tests/game/menus/MenuTestSupport.h"

#include <fstream>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/EventManager.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/UIManager.h"

namespace menutest {
namespace {

constexpr float kSettleTime = 0.5f;  // longer than any window or background animation

// A file that cannot be opened yields empty text, on which the parser throws, so a missing fixture
// does not pass for an empty scene.
nlohmann::json ReadFixture() {
    std::ifstream in(std::string(HALVIK_TEST_DIR) + "/fixtures/menus/scenes/Menus.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace

void MenuTest::SetUp() { ResetGameState(); }

void MenuTest::TearDown() {
    // The engine is destroyed before the shared state is reset, so its objects do not outlive what
    // they refer to.
    h.reset();
    ResetGameState();
}

void MenuTest::Boot(const BootOptions& boot) {
    harness::HarnessOptions options;
    options.screenSize = boot.screen;  // the game's own assets, so the real prefab is used
    h = std::make_unique<harness::Harness>(std::move(options));
    h->engine().platform.device.SetScreenSize(boot.screen.x, boot.screen.y);
    if (boot.arSupported) h->engine().platform.UseSimulatedAr();
    if (!boot.saveFile.empty()) {
        // The first character of the name is dropped before joining; a path with a leading slash
        // would replace the data folder instead of extending it.
        std::ofstream out(h->dataFolder() / game::SaveLoad::fileName.substr(1), std::ios::binary);
        out << boot.saveFile;
    }
    game::RegisterGameComponents();
    game::Language::SetResourceRoot(HALVIK_ASSET_DIR);
    game::Language::LoadLanguage("English", {"English", "German"}, "English");

    auto scene = h->engine().loader.LoadDocument(ReadFixture(), "fixtures/menus/scenes/Menus.json", "Menus");
    if (!scene) {
        std::string problems;
        // The loader's messages are gathered into the failure text, one to a line, as the null
        // scene alone does not say what went wrong.
        for (const std::string& e : h->engine().loader.errors()) problems += "\n  " + e;
        FAIL() << "the menu fixture did not load:" << problems;
    }
    h->world().scenes.InstallScene(std::move(scene));
    h->Frames(1);  // start-up
    // Both pointers are used right below, so a start-up that did not create them stops here.
    ASSERT_TRUE(game::Main::instance);
    ASSERT_TRUE(game::UIManager::instance);
    // Where the menu scene can be loaded the start-up object opens the title itself.
    h->RunUntil([] { return game::UIManager::instance->CurrentMenuId() == 0; }, 1.0f);
    // Opened by hand only if start-up has not done so within a second, which avoids opening the
    // title twice.
    if (game::UIManager::instance->CurrentMenuId() != 0) game::Main::instance->OpenMenu(0);
    h->Frames(1);
    // Whatever sounded during start-up is forgotten, so a test counts from zero.
    ClearSounds();
}

void MenuTest::BootWithWindow(game::Windows::WindowType type) {
    Boot();
    Stack().OpenWindow(type, false);
    Settle();
    ClearSounds();
}

int MenuTest::TapSounds() const {
    int n = 0;
    // Only plays at volume 0.75 count as taps. The value is exact in binary, so comparing with ==
    // is reliable here.
    for (const auto& e : h->engine().audio.Recorder().Find(engine::AudioEvent::Kind::Play, "ui_tapgeneral"))
        n += e.volume == 0.75f ? 1 : 0;
    return n;
}

void MenuTest::ClearSounds() { h->engine().audio.Recorder().Clear(); }

void MenuTest::Tap(const std::string& path) {
    TapWithoutSettling(path);
    Settle();
}

void MenuTest::TapWithoutSettling(const std::string& path) { ASSERT_TRUE(h->Tap(path)) << path; }

void MenuTest::TapBackground(bool settle) {
    // Twice the centre's height is the full height: on a 1920 pixel screen this taps at y 1880, in
    // the middle of the width.
    h->TapAt({h->screenCentre().x, h->screenCentre().y * 2.0f - 40.0f});
    if (settle) Settle();
}

void MenuTest::Back() {
    h->Back();
    Settle();
}

void MenuTest::Settle() { h->Wait(kSettleTime); }

engine::GameObject* MenuTest::Find(const std::string& path) const { return h->Find(path); }

bool MenuTest::Active(const std::string& path) const {
    engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

std::string MenuTest::TextOf(const std::string& path) const {
    auto* text = h->Get<engine::Text>(path);
    // A missing text gives a message naming the path, so a comparison fails readably instead of
    // dereferencing null.
    return text ? text->text() : "<no text at " + path + ">";
}

game::Windows& MenuTest::Stack() const { return *game::Windows::instance; }

engine::Device& MenuTest::Device() const { return h->engine().platform.device; }

std::string MenuTest::SavedBytes() const {
    std::ifstream in(game::SaveLoad::Path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<game::GameData> MenuTest::SavedRecord() const {
    const std::string bytes = SavedBytes();
    // A save file that does not exist also reads as empty bytes, so "never saved" and "empty file"
    // both give no record.
    if (bytes.empty()) return std::nullopt;
    std::string error;
    return game::GameData::Decode(bytes, error);
}

float MenuTest::BackgroundAlpha() const { return Stack().BackgroundAlphaShown(); }

}  // namespace menutest
