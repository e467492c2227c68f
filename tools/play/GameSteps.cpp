/*
 * Drives the running game from a play script: steps start it, restart it, enter a level, tap a
 * button or open a window, and expectations read the result back. Boot is the common entry; the
 * level step calls it first and Restart calls it last, with the booted flag deciding whether there
 * is anything to do. One GameStepsState is shared by the steps that need memory between script
 * lines, while the rest look up the harness world, the game's singletons or the save on disk each
 * time they run.
 */
#include "tools/play/GameSteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boot/GameBoot.h"
#include "core/EventManager.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/ui/Button.h"
#include "framework/Level.h"
#include "frontend/Windows.h"
#include "tests/harness/Gestures.h"
#include "tests/harness/SaveFile.h"

namespace game {

// Watches the system events a script asks about.
class GameStepsState {
public:
    GameStepsState() { Subscribe(); }
    // A restart clears every subscription with the rest of the game's state.
    void Subscribe() {
        // The handler is bound to this object's address, so the state has to stay where it was
        // created; AddGameSteps keeps it on the heap.
        subscription = EventManager::OnSystemEvent.Subscribe(this, &GameStepsState::OnSystemEvent);
    }
    void OnSystemEvent(EventManager::SystemEventType type, const Payload& data) {
        (void)data;
        if (type == EventManager::SystemEventType::LevelCompleted) ++levelsCompleted;
    }
    // Carries on across restarts, so a completion before a restart still satisfies the
    // level-complete expectation.
    int levelsCompleted = 0;
    // Set once the start-up scene has loaded, before the title menu is known to be open.
    bool booted = false;

private:
    EventSubscription subscription;
};

namespace {

using harness::Harness;
using harness::StepResult;
using Args = std::vector<std::string>;

// Starts the game once; a further call returns at once, so other steps can call it without knowing
// whether the game runs. After a restart it goes through the whole sequence again, registration
// included.
StepResult Boot(Harness& h, GameStepsState& state) {
    if (state.booted) return StepResult::Ok("already running");
    RegisterGameComponents();
    if (!h.LoadScene("Start")) return StepResult::Fail("the start-up scene did not load");
    state.booted = true;
    // Main::instance is tested first because the object may not exist yet when the condition is
    // polled.
    if (!h.RunUntil([] { return Main::instance && Main::instance->onMainScene; }, 20.0f))
        return StepResult::Fail("the title menu did not open within 20 s");
    return StepResult::Ok();
}

engine::GameObject* FindActiveButton(Harness& h, const std::string& name) {
    engine::GameObject* found = nullptr;
    // The first match is kept: found is tested before anything else, so a later object cannot
    // replace it. Inactive objects are turned down before their name is looked at, so a hidden
    // button does not hide an active one of the same name.
    auto visit = [&](engine::GameObject& go) {
        if (found || !go.activeInHierarchy()) return false;
        if (go.name() == name && go.GetComponent<engine::Button>()) found = &go;
        return found == nullptr;
    };
    // The persistent scene is searched first, so a button there is preferred to one of the same
    // name in the active scene.
    h.world().scenes.persistentScene().VisitAll(visit);
    if (!found)
        if (engine::Scene* active = h.world().scenes.activeScene()) active->VisitAll(visit);
    return found;
}

// Quits and starts the game again on the same data folder: the save is read from disk.
StepResult Restart(Harness& h, GameStepsState& state) {
    // Read before the flag is cleared below, because it decides whether to boot again.
    const bool wasRunning = state.booted;
    h.Restart([&] {
        // The reset has to come first: it would drop a subscription made before it, and later
        // completions would go uncounted.
        ResetGameState();
        state.Subscribe();
    });
    // With the flag still set, Boot would answer that the game is already running and load
    // nothing.
    state.booted = false;
    if (!wasRunning) return StepResult::Ok("the game was not running");
    return Boot(h, state);
}

// Turns flags into level numbers counted from 1: {true, false, true} gives "1,3", and no set flag
// gives "none".
std::string Levels(const std::vector<bool>& flags) {
    std::string text;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) text += (text.empty() ? "" : ",") + std::to_string(i + 1);
    return text.empty() ? "none" : text;
}

int Count(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// expect saved completed COUNT | blue-gem LEVEL | red-gem LEVEL | scroll LEVEL
StepResult ExpectSaved(Harness& h, const Args& a) {
    const char* usage = "usage: expect saved completed COUNT | blue-gem LEVEL | red-gem LEVEL | scroll LEVEL";
    float number = 0;
    // Zero passes here because a count of 0 completed levels is a fair question; the forms that
    // take a level turn it down further on.
    if (a.size() < 2 || !harness::PlayScript::ParseFloat(a[1], number) || number < 0)
        return StepResult::Fail(usage);
    const auto saved = harness::ReadSaveFile(h.dataFolder());
    if (!saved) return StepResult::Fail("no save record that reads in " + h.dataFolder().string());
    // Built before the check so that a pass and a failure both show what the record holds.
    const std::string summary = "saved: " + std::to_string(Count(saved->completedLevels)) +
                                " completed, blue gems of " + Levels(saved->blueGems) + ", red gems of " +
                                Levels(saved->redGems) + ", scrolls of " + Levels(saved->scrolls);
    const int n = static_cast<int>(number);
    bool holds = false;
    if (a[0] == "completed") {
        holds = Count(saved->completedLevels) == n;
    } else {
        const std::vector<bool>* flags = a[0] == "blue-gem"  ? &saved->blueGems
                                         : a[0] == "red-gem" ? &saved->redGems
                                         : a[0] == "scroll"  ? &saved->scrolls
                                                             : nullptr;
        // Levels count from 1; a 0 would make the index n - 1 wrap round to a huge value.
        if (!flags || n < 1) return StepResult::Fail(usage);
        // LEVEL 3 reads element 2. The size test comes first, so a level past the end of the
        // record counts as not collected and is not read out of bounds.
        holds = static_cast<size_t>(n) <= flags->size() && (*flags)[static_cast<size_t>(n - 1)];
    }
    return holds ? StepResult::Ok(summary) : StepResult::Fail(summary);
}

}  // namespace

// The lambdas capture the raw pointer s and take no share in the state, so the returned pointer is
// its sole owner; dropping it early would leave them pointing at freed memory.
std::shared_ptr<GameStepsState> AddGameSteps(harness::PlayScript& script) {
    auto state = std::make_shared<GameStepsState>();
    GameStepsState* s = state.get();
    script.AddStep("boot", [s](Harness& h, const Args&) { return Boot(h, *s); });
    script.AddStep("restart", [s](Harness& h, const Args&) { return Restart(h, *s); });
    script.AddExpectation("saved", ExpectSaved);
    script.AddStep("level", [s](Harness& h, const Args& a) {
        float id = 0;
        if (a.empty() || !harness::PlayScript::ParseFloat(a[0], id) || id < 1)
            return StepResult::Fail("usage: level N");
        // Lets a script begin with a level line: Boot either starts the game or returns Ok at
        // once.
        if (StepResult booted = Boot(h, *s); !booted.ok) return booted;
        if (!Game::instance) return StepResult::Fail("no game session");
        Game::instance->GotoLevel(static_cast<int>(id));
        const std::string scene = "Level" + std::to_string(static_cast<int>(id));
        // Waits for both the scene of the expected name and a Level instance, since later steps
        // work through that instance.
        const bool loaded = h.RunUntil(
            [&] {
                engine::Scene* active = h.world().scenes.activeScene();
                return active && active->name() == scene && Level::instance != nullptr;
            },
            20.0f);
        if (!loaded) return StepResult::Fail(scene + " did not start within 20 s");
        return StepResult::Ok(scene);
    });
    script.AddStep("button", [](Harness& h, const Args& a) {
        if (a.empty()) return StepResult::Fail("usage: button NAME");
        engine::GameObject* button = FindActiveButton(h, a[0]);
        if (!button) return StepResult::Fail("no active button named " + a[0]);
        const std::string path = button->Path();
        std::string why;
        // PressPoint gives a screen point for the path, or nothing with the reason in why. The tap
        // then goes through the pointer instead of calling the button directly.
        const auto point = harness::PlayScript::PressPoint(h, path, why);
        if (!point) return StepResult::Fail(why);
        h.TapAt(*point);
        return StepResult::Ok(path);
    });
    script.AddStep("window", [](Harness& h, const Args& a) {
        if (a.empty()) return StepResult::Fail("usage: window NAME");
        if (!Windows::instance) return StepResult::Fail("no window stack");
        using T = Windows::WindowType;
        // Script words and the window types they open. The comparison is exact, so case matters,
        // and a type without a row here cannot be opened by a script.
        static const std::pair<const char*, T> kinds[] = {{"OPTIONS", T::OPTIONS},
                                                          {"NOTES", T::NOTES},
                                                          {"HOWTOPLAY", T::HOWTOPLAY},
                                                          {"SETTINGS", T::SETTINGS},
                                                          {"CREDITS", T::CREDITS},
                                                          {"HELP", T::HELP},
                                                          {"RATE", T::RATE},
                                                          {"EXIT", T::EXIT},
                                                          {"CAMERA_ACCESS", T::CAMERA_ACCESS},
                                                          {"GOOGLE_PLAY", T::GOOGLE_PLAY}};
        for (const auto& [name, type] : kinds) {
            if (name != a[0]) continue;
            Windows::instance->OpenWindow(type, true);
            h.Wait(0.5f);
            return StepResult::Ok();
        }
        return StepResult::Fail("no window type " + a[0]);
    });
    script.AddExpectation("scene", [](Harness& h, const Args& a) {
        if (a.empty()) return StepResult::Fail("usage: expect scene NAME");
        engine::Scene* active = h.world().scenes.activeScene();
        const std::string name = active ? active->name() : "(none)";
        return name == a[0] ? StepResult::Ok() : StepResult::Fail("the scene is " + name);
    });
    script.AddExpectation("level-complete", [s](Harness&, const Args&) {
        return s->levelsCompleted > 0 ? StepResult::Ok() : StepResult::Fail("no level was completed");
    });
    script.AddExpectation("level-requested", [](Harness&, const Args& a) {
        float id = 0;
        if (a.empty() || !harness::PlayScript::ParseFloat(a[0], id))
            return StepResult::Fail("usage: expect level-requested N");
        // Without a game session the level counts as 0.
        const int asked = Game::instance ? Game::instance->level : 0;
        return asked == static_cast<int>(id)
                   ? StepResult::Ok()
                   : StepResult::Fail("the level flow is at level " + std::to_string(asked));
    });
    script.AddExpectation("analytics", [](Harness& h, const Args& a) {
        if (a.empty()) return StepResult::Fail("usage: expect analytics NAME");
        const int count = harness::Gestures::AnalyticsCount(h, a[0]);
        return count > 0 ? StepResult::Ok(std::to_string(count) + " sent")
                         : StepResult::Fail("no analytics event " + a[0] + " was sent");
    });
    return state;
}

}  // namespace game
