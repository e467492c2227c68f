/*
 * Wraps one Harness per run in a test fixture and turns gestures that could not be carried out
 * into test failures. A test calls StartRun or PlayLevel first, since the player's actions use the
 * harness these create. Game state lives in statics that outlast an engine, so it is reset around
 * each run, while the data folder lasts for the whole test.
 */
#include "tests/harness/LevelTest.h"

#include <random>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/View.h"
#include "tests/harness/Gestures.h"
#include "tests/harness/SaveFile.h"

namespace fs = std::filesystem;

namespace harness {

namespace {}  // namespace

void LevelTest::SetUp() {
    game::ResetGameState();
    engine::Log::SetEcho(false);
    // Made once per test, not per run, so a second StartRun in the same test finds what the first
    // one saved.
    folder = harness::MakeTempFolder("halvik-level");
}

void LevelTest::TearDown() {
    // The engine ends before the statics are reset and the folder is deleted, as it may still use
    // both.
    EndRun();
    game::ResetGameState();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void LevelTest::StartRun(const std::function<void()>& configure) {
    EndRun();
    game::ResetGameState();
    HarnessOptions options;
    options.screenSize = screenSize;
    h = std::make_unique<Harness>(options);
    // Points the device at the test's folder before any scene loads, so the start-up already reads
    // and writes there. The harness was given no folder and removes its own when the run ends.
    h->engine().platform.device.SetDataFolder(folder);
    game::RegisterGameComponents();
    // Taken before the scene loads, so that Problems covers the loading too.
    logStart = engine::Log::Lines().size();
    if (!h->LoadScene("Start")) {
        std::string why;
        for (const std::string& line : Problems()) why += "\n  " + line;
        FAIL() << "the start-up scene did not load:" << why;
    }
    // The scene's objects exist by now but no frame has run since loading, so switches set here
    // are in place for the first one.
    if (configure) configure();
    h->Frames(1);
    ASSERT_TRUE(h->RunUntil([] { return game::Main::instance && game::Main::instance->started; }, 5.0f))
        << "the start-up never finished";
}

void LevelTest::PlayLevel(int levelId, const std::function<void()>& configure,
                          const std::function<void()>& loaded) {
    StartRun(configure);
    // A failed ASSERT leaves only StartRun, not its caller; without this the level would be
    // requested from a game that never started.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game::Game::instance) << "no game session";
    game::Game::instance->GotoLevel(levelId);
    if (loaded) {
        // The condition is checked between frames, so `loaded` runs right after the frame that
        // brought the level in. The 15 s limit below is counted afresh from there.
        ASSERT_TRUE(h->RunUntil([this] { return currentLevel() != nullptr; }, 10.0f))
            << "level " << levelId << " never loaded";
        loaded();
    }
    ASSERT_TRUE(h->RunUntil(
        [this] { return currentLevel() && currentLevel()->state == game::Level::LevelState::Play; }, 15.0f))
        << "level " << levelId << " never started to play";
}

void LevelTest::EndRun() { h.reset(); }

game::Level* LevelTest::currentLevel() const { return game::Level::instance; }
game::Inventory* LevelTest::inventory() const { return game::Inventory::instance; }

// Gives -1 both when no level is loaded and when no view is open.
int LevelTest::OpenViewId() const {
    const game::View* open = currentLevel() ? currentLevel()->currentView.Get() : nullptr;
    return open ? open->id : -1;
}

bool LevelTest::Has(const std::string& itemType) const {
    return inventory() && inventory()->HaveItemOfType(itemType);
}

void LevelTest::Tap(const std::string& p) {
    const std::optional<glm::vec2> point = TapPoint(p);
    if (!point) {
        const auto centre = h->ScreenPointOf(p);
        ADD_FAILURE() << "a player cannot tap "
                      << (centre ? h->ReachProblem(p, *centre).value_or(p)
                                 : p + ": not in front of the camera");
        return;
    }
    TapAt(*point);
}

// Three frames in all: one after the press, one after the release and one more.
void LevelTest::TapAt(glm::vec2 point) {
    h->TapAt(point);
    h->Frames(1);
}

std::optional<glm::vec2> LevelTest::TapPoint(const std::string& p) const {
    const engine::GameObject* object = Find(p);
    return object ? h->TapPointOf(*object) : std::nullopt;
}

bool LevelTest::InSight(const std::string& p) const { return TapPoint(p).has_value(); }

// May return a covered point or one off the screen, so a press there is not sure to meet the
// object.
std::optional<glm::vec2> LevelTest::PressPoint(const std::string& p) const {
    if (auto point = TapPoint(p)) return point;
    return h->ScreenPointOf(p);
}

// Stricter than InSight, which accepts any visible part: a button whose middle is covered but
// whose edge shows is in sight, yet this is false.
bool LevelTest::CentreReaches(const std::string& p) const {
    const engine::GameObject* object = Find(p);
    const auto point = object ? h->ScreenPointOf(*object) : std::nullopt;
    return point && h->Reaches(*object, *point);
}

void LevelTest::EnterView(const std::string& spotPath) {
    std::string why;
    // ADD_FAILURE marks the test as failed but lets it run on, so later steps still execute after
    // a gesture that did not work.
    if (!Gestures::EnterView(*h, spotPath, why)) ADD_FAILURE() << why;
}

void LevelTest::Back() { Gestures::Back(*h); }
void LevelTest::WaitForCamera() { Gestures::WaitForCamera(*h); }

void LevelTest::DragSlider(const std::string& p, float share, float seconds) {
    std::string why;
    if (!Gestures::DragSlider(*h, p, share, seconds, why)) ADD_FAILURE() << why;
}

void LevelTest::TurnRotator(const std::string& p, float angle) {
    std::string why;
    if (!Gestures::TurnRotator(*h, p, angle, why)) ADD_FAILURE() << why;
}

void LevelTest::DragRotator(const std::string& p, float angle) {
    std::string why;
    if (!Gestures::DragRotator(*h, p, angle, why)) ADD_FAILURE() << why;
}

// Separates two kinds of false: an item dropped but not used there returns false with no failure,
// while a drag that could not be carried out also fails the test.
bool LevelTest::Drop(const std::string& itemType, const std::string& targetPath) {
    std::string why;
    const std::optional<bool> used = Gestures::DropItemOn(*h, itemType, targetPath, why);
    if (!used) ADD_FAILURE() << "cannot drop " << itemType << " on " << targetPath << ": " << why;
    return used.value_or(false);
}

bool LevelTest::SwipeUntil(float dx, const std::function<bool()>& done, int limit) {
    return Gestures::SwipeUntil(*h, dx, done, limit);
}

size_t LevelTest::SoundCount(const std::string& group) const { return Gestures::SoundCount(*h, group); }
std::vector<std::string> LevelTest::AnalyticsNames() const { return Gestures::AnalyticsNames(*h); }
bool LevelTest::AnalyticsSent(const std::string& name) const { return AnalyticsCount(name) > 0; }
int LevelTest::AnalyticsCount(const std::string& name) const { return Gestures::AnalyticsCount(*h, name); }
// Reads from the folder and not through the engine, so it needs no run in progress.
std::optional<game::GameData> LevelTest::SavedRecord() const { return ReadSaveFile(folder); }
bool LevelTest::LogHas(const std::string& text) const { return engine::Log::Contains(text); }

// Needs no harness either, and StartRun calls it to explain a failed load. A level's tests
// override IgnoredProblem to let expected lines pass.
std::vector<std::string> LevelTest::Problems() const {
    std::vector<std::string> out;
    for (const std::string& line : Gestures::Problems(logStart))
        if (!IgnoredProblem(line)) out.push_back(line);
    return out;
}

}  // namespace harness
