/*
 * Plays a fixture level headless and records what happens in it. The fixture scripts turn
 * component events into puzzle progress and door steps, BusLog copies the level, view and system
 * events into one ordered list, and LevelTest owns the engine run that both belong to. StartRun
 * depends on its order: old state is reset, the harness is built, components are registered, the
 * log subscribes, and only then is the scene loaded. The data folder is made once in SetUp and
 * outlives each run, so a second StartRun in the same test finds the files left by the first.
 */
#include "tests/game/level/LevelTestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/Hints.h"
#include "framework/Inventory.h"
#include "framework/Touchable.h"
#include "frontend/LevelUI.h"
#include "frontend/RegisterMenuComponents.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "tests/harness/SaveFile.h"

namespace fs = std::filesystem;
using game::EventManager;

namespace leveltest {

// ---- fixture scripts ----------------------------------------------------------------------

void FixtureView::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                        const game::Payload& value) {
    // An event without a sender is still noted, under an empty name, so the number of entries
    // equals the number of calls.
    received.push_back({component ? component->gameObject().name() : std::string(), evt, value});
}

void FixtureLockbox::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                           const game::Payload& value) {
    // The null check comes first because the sender's name is read on the next line.
    if (!component || evt != game::ComponentEventType::Action) return;
    const std::string& name = component->gameObject().name();
    // The keyhole passes its payload on to OnAction, while the button's payload is ignored:
    // pressing it completes the puzzle whatever was sent.
    if (name == "Keyhole") OnAction(value);
    if (name == "OpenButton") OnComplete();
}

void FixtureLockbox::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The base call decides whether the skip takes effect. While skipped is still false, the lid
    // stays where it is and the puzzle is not completed.
    if (!skipped) return;
    // The lid moves one unit along z from its current local position. A lockbox without a lid is
    // completed all the same.
    if (engine::GameObject* lid = gameObject().FindChild("LockboxLid"))
        lid->transform().SetLocalPosition(lid->transform().localPosition() + glm::vec3(0.0f, 0.0f, 1.0f));
    OnComplete();
}

void FixtureLevel16::Init() {
    Level::Init();
    // The exit starts disabled here and is enabled again in EnableExitInteractable, so both places
    // must use the same id, 3.
    EnableInteractable(3, false);
}

void FixtureLevel16::HandleViewEvent(EventManager::ViewEventType type, game::View* view,
                                     const game::Payload& data) {
    Level::HandleViewEvent(type, view, data);
    // The base class has already handled the event by now; this script reacts only to view 1, and
    // a missing view is dropped before its id is read.
    if (!view || view->id != 1) return;
    if (type == EventManager::ViewEventType::Action && data.Is<std::string>() &&
        data.As<std::string>() == "Key16") {
        // Neither the button nor its Touchable has to exist; without one of them the key simply
        // frees nothing.
        if (engine::GameObject* button = view->gameObject().FindChild("OpenButton"))
            if (auto* touchable = button->GetComponent<game::Touchable>()) touchable->Enable(true);
    }
    // Completing view 1 opens view 2, and the closing of view 2 is what HandleLevelEvent waits for
    // before it pops the door.
    if (type == EventManager::ViewEventType::Complete) OpenView(2, 0.5f, true);
}

void FixtureLevel16::HandleLevelEvent(EventManager::LevelEventType type, game::Level* lvl,
                                      const game::Payload& data) {
    Level::HandleLevelEvent(type, lvl, data);
    // The payload's type is tested before its value is read, so a CloseView that carries no
    // integer is ignored.
    if (type == EventManager::LevelEventType::CloseView && data.Is<int>() && data.As<int>() == 2)
        PopDoorOnUnlock();
}

void FixtureLevel16::OnInteractableAction(int interactableId) {
    Level::OnInteractableAction(interactableId);
    if (interactableId == 2) OpenDoorFully();
}

void FixtureLevel16::EnableExitInteractable() {
    Level::EnableExitInteractable();
    // Counts calls rather than keeping a flag, so a test can tell one enabling from several.
    ++exitEnables;
    EnableInteractable(3, true);
}

bool FixtureLevel16::CanOpenView(int viewId) {
    // The base rule is not consulted: with an empty refusedViews every view may open, and an id in
    // the list is refused until a test takes it out.
    return std::find(refusedViews.begin(), refusedViews.end(), viewId) == refusedViews.end();
}

void RegisterLevelTestComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<FixtureView>("FixtureView").Inherit("View");
    registry.Register<FixtureLockbox>("FixtureLockbox").Inherit("Puzzle");
    registry.Register<FixtureLevel16>("FixtureLevel16").Inherit("Level");
}

// ---- bus log ------------------------------------------------------------------------------

namespace {
// Yields 0 while no world is current, so events sent outside a running world can still be logged.
double Now() {
    const engine::World* world = engine::World::Current();
    return world ? world->time.time : 0.0;
}
}  // namespace

BusLog::BusLog() {
    // The handlers are bound to this object's address. LevelTest keeps the log behind a
    // unique_ptr, so that address stays the same for the whole run.
    level = EventManager::OnLevelEvent.Subscribe(this, &BusLog::OnLevel);
    view = EventManager::OnViewEvent.Subscribe(this, &BusLog::OnView);
    system = EventManager::OnSystemEvent.Subscribe(this, &BusLog::OnSystem);
}

void BusLog::OnLevel(EventManager::LevelEventType type, game::Level*, const game::Payload& data) {
    // Storing the type as a plain int lets the three families share one entry layout. The same
    // number can occur in more than one family, which is why Of compares the family as well.
    entries.push_back({"level", static_cast<int>(type), data, -1, Now()});
}

void BusLog::OnView(EventManager::ViewEventType type, game::View* v, const game::Payload& data) {
    entries.push_back({"view", static_cast<int>(type), data, v ? v->id : -1, Now()});
}

void BusLog::OnSystem(EventManager::SystemEventType type, const game::Payload& data) {
    entries.push_back({"system", static_cast<int>(type), data, -1, Now()});
}

// Hands back copies, so a result stays usable after Clear or after further events arrive.
std::vector<BusLog::Entry> BusLog::Of(const std::string& family, int type) const {
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.family == family && e.type == type) out.push_back(e);
    return out;
}

std::vector<int> BusLog::LevelInts(EventManager::LevelEventType type) const {
    std::vector<int> out;
    // A payload that is not an integer becomes -999 instead of being skipped, so positions still
    // match the events: payloads 4, none, 7 give {4, -999, 7}.
    for (const Entry& e : Of("level", static_cast<int>(type)))
        out.push_back(e.data.Is<int>() ? e.data.As<int>() : -999);
    return out;
}

// ---- state --------------------------------------------------------------------------------

// ---- test base ----------------------------------------------------------------------------

void LevelTest::SetUp() {
    ResetGameState();
    folder = harness::MakeTempFolder("halvik-level");
}

void LevelTest::TearDown() {
    // The run ends before the shared state is reset, so no scene object is left alive when that
    // happens.
    EndRun();
    ResetGameState();
    // With an error code passed in, a folder that cannot be removed does not throw out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void LevelTest::StartRun(const std::function<void()>& configure) {
    EndRun();
    ResetGameState();
    harness::HarnessOptions options;
    options.assetRoot = (fs::path(HALVIK_TEST_DIR) / "fixtures" / "level").string();
    h = std::make_unique<harness::Harness>(std::move(options));
    // The folder is set before the scene loads, so start-up already reads the saves of an earlier
    // run.
    h->engine().platform.device.SetDataFolder(folder);
    game::RegisterGameComponents();
    game::RegisterMenuComponents();
    game::RegisterLevelComponents();
    RegisterLevelTestComponents();
    // Subscribing after the reset and before the load lets the log catch events sent during
    // loading.
    bus = std::make_unique<BusLog>();
    ASSERT_TRUE(h->LoadScene("Start")) << "the start-up scene did not load";
    // No menu manager in the fixture: the heads-up display is initialised as the manager would.
    if (auto* display = h->Get<game::LevelUI>("/Main/HUD")) display->Init(nullptr);
    // The scene's objects exist by now but no frame has run, so a test can still change them ahead
    // of their start-up.
    if (configure) configure();
}

void LevelTest::BootToPlay(const std::function<void()>& configure) {
    StartRun(configure);
    // A failed assertion returns only from StartRun, so it has to be checked here before the
    // harness is used further.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        h->RunUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 12.0f))
        << "the fixture level never started to play";
    // The fly-in's smoothing time is 1.5 s; after 5 smoothing times the camera is at rest.
    h->Wait(8.0f);
}

void LevelTest::EndRun() {
    // Resetting an empty pointer does nothing, which lets StartRun and TearDown call this whether
    // or not a run is active.
    bus.reset();
    h.reset();
}

// Null both when no level exists and when the current level is of another type; BootToPlay polls
// it on that basis.
FixtureLevel16* LevelTest::level() const { return dynamic_cast<FixtureLevel16*>(game::Level::instance); }
game::LevelUI* LevelTest::hud() const { return game::LevelUI::instance; }
game::Inventory* LevelTest::inventory() const { return game::Inventory::instance; }
game::GameCamera* LevelTest::rig() const { return game::GameCamera::instance; }

void LevelTest::Tap(const std::string& path) {
    ASSERT_TRUE(h->Tap(path)) << path << " is not on the screen";
    h->Frames(1);
}

void LevelTest::EnterView(const std::string& spotPath) {
    Tap(spotPath);
    h->Wait(3.0f);
}

glm::vec2 LevelTest::EmptyScreenPoint() const {
    // The top left corner looks over the room into nothing.
    return {20.0f, static_cast<float>(h->engine().screen.height()) - 20.0f};
}

const engine::AudioRecorder& LevelTest::sounds() const { return h->engine().audio.Recorder(); }

size_t LevelTest::SoundCount(const std::string& group) const {
    return sounds().Count(engine::AudioEvent::Kind::Play, group);
}

const engine::AudioEvent* LevelTest::LastSound(const std::string& group) const {
    return sounds().Last(engine::AudioEvent::Kind::Play, group);
}

std::vector<std::string> LevelTest::AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& e : h->engine().platform.analytics.events()) names.push_back(e.name);
    return names;
}

bool LevelTest::AnalyticsSent(const std::string& name, int id) const {
    for (const auto& e : h->engine().platform.analytics.events()) {
        // An event with the right name but another id does not end the search; a later one may
        // still match. The default id of 0 also needs an "id" parameter to be present.
        if (e.name != name) continue;
        for (const auto& [key, value] : e.parameters)
            if (key == "id" && value == id) return true;
    }
    return false;
}

std::optional<game::GameData> LevelTest::SavedRecord() const { return harness::ReadSaveFile(folder); }

}  // namespace leveltest
