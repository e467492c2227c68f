#include "tests/game/flow/FlowTestSupport.h"

#include <unistd.h>

#include "boot/GameBoot.h"
#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/Language.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "frontend/LevelUI.h"
#include "frontend/MainMenu.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Window.h"
#include "frontend/Windows.h"

namespace fs = std::filesystem;
using game::EventManager;
using Type = game::EventManager::SystemEventType;

namespace flowtest {

// ---- resource root --------------------------------------------------------------------

namespace {

fs::path BuildOverlay() {
    const fs::path assets = HALVIK_ASSET_DIR;
    const fs::path fixtures = fs::path(HALVIK_TEST_DIR) / "fixtures" / "flow" / "scenes";
    // The process id keeps test programs running at the same time from sharing, and deleting, one
    // folder.
    const fs::path root = fs::temp_directory_path() / ("halvik-flow-assets-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(assets)) {
        // The scenes folder is made as a real folder and filled link by link. Were it linked as a
        // whole, the fixture links would be written into the game's own assets.
        if (entry.path().filename() == "scenes") continue;
        fs::create_symlink(entry.path(), root / entry.path().filename(), ec);
    }
    if (fs::exists(assets / "scenes"))
        for (const auto& entry : fs::directory_iterator(assets / "scenes"))
            fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename(), ec);
    for (const auto& entry : fs::directory_iterator(fixtures)) {
        const fs::path link = root / "scenes" / entry.path().filename();
        // A link is not created over an existing name, so the game's scene of the same name has to
        // go first. This removes the link, not the scene it points to.
        fs::remove(link, ec);
        fs::create_symlink(entry.path(), link, ec);
    }
    return root;
}

// Removes the overlay when the program ends. remove_all deletes links without following them, so
// the real assets and fixtures stay.
struct OverlayCleanup {
    fs::path root;
    ~OverlayCleanup() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

}  // namespace

const std::string& OverlayAssetRoot() {
    // Built on the first call and kept until the program ends, so every later harness gets the
    // same folder and the returned reference stays valid.
    static OverlayCleanup cleanup{BuildOverlay()};
    static const std::string root = cleanup.root.string();
    return root;
}

// ---- the fixture level ----------------------------------------------------------------

void FlowLevel::Start() {
    // Without a start-up object the level stays silent: it is not made current, subscribes to
    // nothing and announces nothing.
    if (!game::Main::instance) return;
    game::LevelContext::SetCurrent(this);
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &FlowLevel::HandleSystemEvent);
    // Fired last, so that a listener asking for the current level during this event already finds
    // this one.
    EventManager::FireSystemEvent(Type::LevelInited, this);
}

void FlowLevel::OnDestroy() {
    systemEvents.Release();
    // Another level may have registered itself in the meantime, and its entry must not be cleared.
    if (game::LevelContext::Current() == this) game::LevelContext::SetCurrent(nullptr);
}

void FlowLevel::HandleSystemEvent(Type type, const game::Payload& data) {
    ++systemEventsSeen;
    lastEvent = type;
    // A level starts to play when the load cover starts to lift.
    if (type == Type::TransitionOut &&
        data.AsEnum<game::Transition::TransitionType>() == game::Transition::TransitionType::LoadScene)
        playing = true;
}

void RegisterFlowTestComponents() {
    // Lets a scene file name the component and set its id.
    engine::ComponentRegistry::Instance().Register<FlowLevel>("FlowLevel").Field("id", &FlowLevel::id);
}

// ---- event log ------------------------------------------------------------------------

SystemEventLog::SystemEventLog() {
    subscription = EventManager::OnSystemEvent.Subscribe(this, &SystemEventLog::On);
}

void SystemEventLog::On(Type type, const game::Payload& data) {
    const int payload = data.Is<int>() ? data.As<int>() : -1;
    const engine::World* world = engine::World::Current();
    // Events fired while there is no world are recorded with time 0.
    entries.push_back({type, payload, world ? world->time.time : 0.0});
}

std::vector<SystemEventLog::Entry> SystemEventLog::Of(Type type) const {
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.type == type) out.push_back(e);
    return out;
}

int SystemEventLog::Count(Type type) const { return static_cast<int>(Of(type).size()); }

int SystemEventLog::Count(Type type, int payload) const {
    int n = 0;
    for (const Entry& e : entries) n += (e.type == type && e.payload == payload) ? 1 : 0;
    return n;
}

std::string Name(Type type) {
    // There is no default case, so compilers that check switches over enums can point out an event
    // type without a name.
    switch (type) {
        case Type::StartTransition:
            return "StartTransition";
        case Type::TransitionInComplete:
            return "TransitionInComplete";
        case Type::TransitionOutComplete:
            return "TransitionOutComplete";
        case Type::TransitionIn:
            return "TransitionIn";
        case Type::TransitionOut:
            return "TransitionOut";
        case Type::LevelSelected:
            return "LevelSelected";
        case Type::LevelInited:
            return "LevelInited";
        case Type::LevelCompleted:
            return "LevelCompleted";
        case Type::MainSceneOpened:
            return "MainSceneOpened";
        case Type::SceneUnloaded:
            return "SceneUnloaded";
        case Type::SceneLoadStarted:
            return "SceneLoadStarted";
        case Type::OpenMenu:
            return "OpenMenu";
        case Type::ChangeGameMode:
            return "ChangeGameMode";
    }
    return "?";
}

std::vector<std::string> SystemEventLog::Names(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < entries.size(); ++i) {
        std::string name = Name(entries[i].type);
        // A payload of 0 or more is shown, as in "OpenMenu(3)"; -1 stands for none, so
        // "LevelInited" appears bare.
        if (entries[i].payload >= 0) name += "(" + std::to_string(entries[i].payload) + ")";
        out.push_back(name);
    }
    return out;
}

// ---- fixture --------------------------------------------------------------------------

void FlowTest::SetUp() {
    // Reset here as well as in TearDown, so that a test does not depend on how the one before it
    // ended.
    ResetGameState();
    harness::HarnessOptions options;
    options.assetRoot = OverlayAssetRoot();
    h = std::make_unique<harness::Harness>(std::move(options));
    game::RegisterGameComponents();
    RegisterFlowTestComponents();
    events = std::make_unique<SystemEventLog>();
}

void FlowTest::TearDown() {
    // The recorder's subscription ends while the harness still exists.
    events.reset();
    h.reset();
    ResetGameState();
}

void FlowTest::LoadStart() { ASSERT_TRUE(h->LoadScene("Start")) << "the start-up scene did not load"; }

void FlowTest::Boot() {
    LoadStart();
    // Start-up runs in this frame; after it, startLevel tells whether to wait for a level or for
    // the title menu.
    h->Frames(1);
    const int startLevel = game::Main::instance ? game::Main::instance->startLevel : 0;
    if (startLevel > 0) {
        ASSERT_TRUE(WaitForPlay());
    } else {
        // The menu scene is loaded while the cover is still closed, so the cover has to be waited
        // for separately. A failed ASSERT only leaves this function; the calling test goes on.
        ASSERT_TRUE(WaitForScene("MainBackground"));
        ASSERT_TRUE(h->RunUntil(
            [] { return game::Transition::instance && !game::Transition::instance->active; }, 2.0f));
    }
}

std::string FlowTest::ActiveSceneName() const {
    engine::Scene* scene = h->world().scenes.activeScene();
    return scene ? scene->name() : std::string();
}

std::string FlowTest::PlayButtonPath() const {
    game::UIManager* ui = game::UIManager::instance;
    engine::GameObject* menu = ui && ui->mainMenu ? &ui->mainMenu->gameObject() : nullptr;
    engine::GameObject* button = menu ? menu->FindDeep("PlayButton") : nullptr;
    // When a step on the way is missing, the text returned matches no object, so a tap on it fails
    // with a readable name.
    return button ? button->Path() : std::string("(no play button)");
}

std::string FlowTest::RateCloseButtonPath() const {
    game::Windows* windows = game::Windows::instance;
    game::Window* rate = windows ? windows->rate.Get() : nullptr;
    engine::Button* close = rate ? rate->backButton.Get() : nullptr;
    return close ? close->gameObject().Path() : std::string("(no rate close button)");
}

bool FlowTest::WaitForScene(const std::string& name, float timeLimit) {
    return h->RunUntil([&] { return ActiveSceneName() == name; }, timeLimit);
}

// Null when no level is current or when the current one is not a fixture level.
FlowLevel* FlowTest::CurrentLevel() const { return dynamic_cast<FlowLevel*>(game::LevelContext::Current()); }

bool FlowTest::WaitForPlay(float timeLimit) {
    // The level is looked up anew at each check, because the object may be replaced by a scene
    // load during the wait.
    return h->RunUntil([&] { return CurrentLevel() && CurrentLevel()->playing; }, timeLimit);
}

}  // namespace flowtest
