/*
 * Drives a headless game for the front-end tests on a temporary asset tree in which twenty level
 * scenes are copies of one fixture scene. The tree is built at the first Boot and shared by the
 * later ones in the same process. Boot creates the harness, registers the component types,
 * attaches the event recorder and only then loads the start scene; the navigation methods carry on
 * from the title menu. Almost every reader goes through the harness or a game singleton, so Boot
 * has to come first. Static front-end state is reset both before and after each test.
 */
#include "tests/game/frontend/FrontendTestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/SaveLoad.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Inventory.h"
#include "frontend/ChapterButton.h"
#include "frontend/LevelSelect.h"
#include "frontend/LevelSelectButton.h"
#include "frontend/LevelUI.h"
#include "frontend/Shop.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"

namespace fs = std::filesystem;
using Type = game::EventManager::SystemEventType;

namespace frontendtest {
namespace {

// Reads in binary mode, so save data comes through unchanged. A file that cannot be opened gives
// an empty string, which SavedRecord takes to mean that there is no save.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's assets with every level scene swapped for the fixture level, built once a run.
fs::path BuildOverlay() {
    const fs::path assets = HALVIK_ASSET_DIR;
    // The process id in the name keeps test processes that run side by side out of each other's
    // tree.
    const fs::path root =
        fs::temp_directory_path() / ("halvik-frontend-assets-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears what an earlier process with the same id may have left. The links are removed as
    // links, so the real assets behind them stay untouched.
    fs::remove_all(root, ec);
    fs::create_directories(root / "scenes");
    // Everything but the scenes is linked, not copied. The scenes folder is a real directory,
    // because files written through a link would land in the game's own assets.
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), root / entry.path().filename(), ec);
    for (const char* scene : {"Start.json", "MainBackground.json"})
        fs::create_symlink(assets / "scenes" / scene, root / "scenes" / scene, ec);
    const std::string fixture =
        ReadFile(fs::path(HALVIK_TEST_DIR) / "fixtures" / "level" / "scenes" / "Level16.json");
    // Has to match the fixture's text exactly, spaces included. A copy in which it is not found is
    // written with its id still 16.
    const std::string idField = "\"type\": \"FixtureLevel16\", \"id\": 16";
    for (int id = 1; id <= 20; ++id) {
        std::string scene = fixture;
        // Only the number changes: for id 7 the field ends in 7 instead of 16, while the type
        // stays FixtureLevel16, so one registered class serves all twenty scenes.
        if (const size_t at = scene.find(idField); at != std::string::npos)
            scene.replace(at, idField.size(), "\"type\": \"FixtureLevel16\", \"id\": " + std::to_string(id));
        std::ofstream(root / "scenes" / ("Level" + std::to_string(id) + ".json")) << scene;
    }
    return root;
}

// Ties the tree on disk to the life of one object: built by the member's initialiser, removed by
// the destructor.
struct Overlay {
    fs::path root = BuildOverlay();
    ~Overlay() {
        // With an error code a failed removal is ignored; an exception leaving the destructor
        // would end the process.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The local statics put the building off until the first call and do it once. The tree is removed
// at normal process exit, and the returned reference stays valid until then.
const std::string& OverlayRoot() {
    static Overlay overlay;
    static const std::string root = overlay.root.string();
    return root;
}

// These are statics, so they outlive the world of the test that set them. A test may end during a
// blink with a flag still set, and the menu pointers would refer to destroyed objects.
void ResetFrontEnd() {
    game::ResetGameState();
    game::ChapterButton::isButtonClicked = false;
    game::LevelSelectButton::isButtonClicked = false;
    game::Shop::instance = nullptr;
    game::LevelSelect::instance = nullptr;
}

}  // namespace

// Leaves the decision to the base class and completes the puzzle only if that call, or an earlier
// one, has marked it as skipped.
void FixtureLockbox::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (skipped) OnComplete();
}

SystemEvents::SystemEvents() {
    subscription = game::EventManager::OnSystemEvent.Subscribe(this, &SystemEvents::On);
}

void SystemEvents::On(Type type, const game::Payload& data) {
    const engine::World* world = engine::World::Current();
    // An event without an integer payload is stored as -1, and one raised while no world exists
    // gets time 0.
    entries.push_back({type, data.Is<int>() ? data.As<int>() : -1, world ? world->time.time : 0.0});
}

// A payload of -2, the default, matches whatever the event carried. It differs from the stored -1,
// so Count(type, -1) still picks out the events without an integer.
int SystemEvents::Count(Type type, int payload) const {
    int n = 0;
    for (const Entry& e : entries) n += e.type == type && (payload == -2 || e.payload == payload) ? 1 : 0;
    return n;
}

void FrontendTest::SetUp() { ResetFrontEnd(); }

void FrontendTest::TearDown() {
    // The recorder goes before the harness, and the statics are reset last, so that nothing
    // written while the world is taken down reaches the next test.
    events.reset();
    h.reset();
    ResetFrontEnd();
}

void FrontendTest::Boot(const BootOptions& boot) {
    harness::HarnessOptions options;
    options.assetRoot = OverlayRoot();
    h = std::make_unique<harness::Harness>(std::move(options));
    // The language and the earlier save have to be in place before the start scene loads below.
    h->engine().platform.device.SetSystemLanguage(boot.language);
    if (!boot.saveFile.empty())
        std::ofstream(h->dataFolder() / game::SaveLoad::fileName.substr(1), std::ios::binary)
            << boot.saveFile;
    game::RegisterGameComponents();
    game::RegisterInventoryComponents();
    auto& registry = engine::ComponentRegistry::Instance();
    // The scene file names its components by these strings, so they are registered before any
    // scene loads, each with the name of its base type.
    registry.Register<FixtureView>("FixtureView").Inherit("View");
    registry.Register<FixtureLockbox>("FixtureLockbox").Inherit("Puzzle");
    registry.Register<FixtureLevel16>("FixtureLevel16").Inherit("Level");
    // Attached before the load, so the events of the start-up are recorded too. A test that counts
    // later events clears them first.
    events = std::make_unique<SystemEvents>();
    ASSERT_TRUE(h->LoadScene("Start")) << "the start-up scene did not load";
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::MAIN_MENU; }, 5.0f))
        << "the title menu never opened";
    ASSERT_TRUE(WaitForUncover());
    ClearSounds();
}

bool FrontendTest::WaitForUncover(float timeLimit) {
    // As long as no transition object exists the screen counts as still covered, so the wait
    // cannot end before the object is there.
    return h->RunUntil([] { return game::Transition::instance && !game::Transition::instance->active; },
                       timeLimit);
}

void FrontendTest::GoToChapterMenu() {
    Tap(kTitle + "/Buttons/PlayButton");
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::CHAPTER_MENU; }, 3.0f));
    ASSERT_TRUE(WaitForUncover());
}

void FrontendTest::GoToLevelSelect(int chapter) {
    // Chapters 0 to 3 map to the cards Chapter1 to Chapter4, and 4 and 5 to Epilogue1 and
    // Epilogue2: for 5 the number is 5 - 3 = 2.
    const std::string card = chapter < 4 ? "/Cards/Chapter" + std::to_string(chapter + 1)
                                         : "/Cards/Epilogue" + std::to_string(chapter - 3);
    Tap(kShop + card);
    // Allows for the card's blink of 3.6 s, which runs before the menu changes.
    ASSERT_TRUE(h->RunUntil([this] { return CurrentMenu() == game::UIManager::LEVEL_SELECT; }, 6.0f));
    ASSERT_TRUE(WaitForUncover());
}

void FrontendTest::PlayLevel(int levelId) {
    // Asks Main for the level directly, with no menu taps, so this works for any of the twenty
    // ids.
    game::Main::instance->GotoGame(levelId);
    ASSERT_TRUE(h->RunUntil(
        [] { return game::Level::instance && game::Level::instance->state == game::Level::LevelState::Play; },
        15.0f))
        << "level " << levelId << " never started to play";
    ASSERT_TRUE(WaitForUncover());
    // The camera's fly-in.
    h->Wait(8.0f);
    ClearSounds();
}

void FrontendTest::EnterDrawer() {
    ASSERT_TRUE(h->Tap(kDrawerSpot)) << "the drawer spot is not on the screen";
    h->Wait(3.0f);
}

// A failed ASSERT_TRUE returns from this method only. The calling test is marked as failed but
// goes on with its next line.
void FrontendTest::Tap(const std::string& path) { ASSERT_TRUE(h->Tap(path)) << "nothing to tap at " << path; }

void FrontendTest::Back() {
    h->engine().platform.device.PressBack();
    // Gives the game two frames to act on the key before the test reads anything.
    h->Frames(2);
}

engine::GameObject* FrontendTest::Find(const std::string& path) const { return h->Find(path); }

// An object that does not exist counts as inactive, so a false result does not tell a hidden
// object from a mistyped path.
bool FrontendTest::Active(const std::string& path) const {
    const engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

std::string FrontendTest::TextOf(const std::string& path) const {
    const auto* text = h->Get<engine::Text>(path);
    // The placeholder carries the path, so a failed comparison names the object that was missing.
    return text ? text->text() : "<no text at " + path + ">";
}

std::string FrontendTest::SpriteOf(const std::string& path) const {
    const auto* image = h->Get<engine::Image>(path);
    return image ? image->sprite() : "<no image at " + path + ">";
}

bool FrontendTest::Interactable(const std::string& path) const {
    const auto* button = h->Get<engine::Button>(path);
    return button && button->IsInteractable();
}

int FrontendTest::CurrentMenu() const {
    // Returns -1 while there is no manager, which lets Boot poll this from the first frame of the
    // start scene.
    return game::UIManager::instance ? game::UIManager::instance->CurrentMenuId() : -1;
}

// These four dereference their singleton without a check, so the menu or HUD in question must
// already have been loaded.
game::Shop& FrontendTest::ChapterMenu() const { return *game::Shop::instance; }
game::LevelSelect& FrontendTest::Select() const { return *game::LevelSelect::instance; }
game::LevelUI& FrontendTest::Hud() const { return *game::LevelUI::instance; }
game::Windows& FrontendTest::Stack() const { return *game::Windows::instance; }

const engine::AudioRecorder& FrontendTest::Sounds() const { return h->engine().audio.Recorder(); }

size_t FrontendTest::SoundCount(const std::string& group) const {
    return Sounds().Count(engine::AudioEvent::Kind::Play, group);
}

int FrontendTest::TapSounds() const {
    int n = 0;
    for (const auto& e : Sounds().Find(engine::AudioEvent::Kind::Play, "ui_tapgeneral"))
        n += e.volume == 0.75f ? 1 : 0;
    return n;
}

void FrontendTest::ClearSounds() { h->engine().audio.Recorder().Clear(); }

bool FrontendTest::AnalyticsSent(const std::string& name) const {
    for (const auto& e : h->engine().platform.analytics.events())
        if (e.name == name) return true;
    return false;
}

// Gives nothing when the file is missing or empty. The decoder's error text is dropped, so a test
// sees only whether a record came back.
std::optional<game::GameData> FrontendTest::SavedRecord() const {
    const std::string bytes = ReadFile(game::SaveLoad::Path());
    if (bytes.empty()) return std::nullopt;
    std::string error;
    return game::GameData::Decode(bytes, error);
}

// Game time of the current world, not wall-clock time, so measured spans do not depend on the
// speed of the machine.
double FrontendTest::Now() const { return h->world().time.time; }

}  // namespace frontendtest
