#pragma once
#include "boot/GameBoot.h"
// What the level tests share: the fixture level's scripts (a level script, a view that notes
// what its components send, a lockbox puzzle), recorders of the bus, and a test base that
// boots the game headless on the fixture resource root and plays into the fixture level.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/audio/AudioRecorder.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/View.h"
#include "tests/harness/Harness.h"

namespace game {
class GameCamera;
class Inventory;
class LevelUI;
}  // namespace game

namespace leveltest {

// A view that notes every component event it receives.
class FixtureView : public game::View {
public:
    struct Received {
        std::string component;  // the sender's object name
        game::ComponentEventType type;
        game::Payload value;
    };
    std::vector<Received> received;

    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;
};

// The lockbox: a key used on its keyhole is reported as a step, its button solves it, and a
// skip slides the lid off and solves it.
class FixtureLockbox : public game::Puzzle {
public:
    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;
    void SkipPuzzle() override;
};

// The fixture level's script: the exit is hidden until the main door is open; the key on the
// keyhole frees the lockbox button; the solved lockbox plays the door cut-scene, whose end
// unlocks the main door; the main door opens fully when tapped.
class FixtureLevel16 : public game::Level {
public:
    std::vector<int> refusedViews;  // CanOpenView answers false for these
    int exitEnables = 0;

    void Init() override;
    void HandleViewEvent(game::EventManager::ViewEventType type, game::View* view,
                         const game::Payload& data) override;
    void HandleLevelEvent(game::EventManager::LevelEventType type, game::Level* level,
                          const game::Payload& data) override;
    void OnInteractableAction(int interactableId) override;
    void EnableExitInteractable() override;
    bool CanOpenView(int viewId) override;
};

void RegisterLevelTestComponents();

// Every event of the level, view and system families, with the game time.
class BusLog {
public:
    struct Entry {
        std::string family;  // "level", "view", "system"
        int type;
        game::Payload data;
        int viewId;  // the sending view's id for view events, -1 otherwise
        double time;
    };
    BusLog();
    std::vector<Entry> entries;

    void Clear() { entries.clear(); }
    std::vector<Entry> Of(const std::string& family, int type) const;
    int Count(const std::string& family, int type) const { return static_cast<int>(Of(family, type).size()); }
    // The integer payloads of one level event type, in order.
    std::vector<int> LevelInts(game::EventManager::LevelEventType type) const;

private:
    void OnLevel(game::EventManager::LevelEventType type, game::Level* level, const game::Payload& data);
    void OnView(game::EventManager::ViewEventType type, game::View* view, const game::Payload& data);
    void OnSystem(game::EventManager::SystemEventType type, const game::Payload& data);
    game::EventSubscription level;
    game::EventSubscription view;
    game::EventSubscription system;
};

using game::ResetGameState;

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine on the fixture root with `folder` as its data folder, the start-up scene
    // loaded (its start-up runs in the next frame). `configure` runs before that frame.
    void StartRun(const std::function<void()>& configure = {});
    // StartRun, then plays until the fixture level has started to play and the fly-in is over.
    void BootToPlay(const std::function<void()>& configure = {});
    // Ends the run: the engine and its scenes go; the data folder stays.
    void EndRun();

    FixtureLevel16* level() const;
    game::LevelUI* hud() const;
    game::Inventory* inventory() const;
    game::GameCamera* rig() const;
    template <class T>
    T* Get(const std::string& path) const {
        return h->Get<T>(path);
    }
    engine::GameObject* Find(const std::string& path) const { return h->Find(path); }

    // Taps an object and runs a frame for the deferred removal; fails the test when the object
    // is not on the screen.
    void Tap(const std::string& path);
    // Opens a view by tapping its room spot and waits until the camera has arrived.
    void EnterView(const std::string& spotPath);
    // A screen point where the ray hits nothing.
    glm::vec2 EmptyScreenPoint() const;

    const engine::AudioRecorder& sounds() const;
    size_t SoundCount(const std::string& group) const;
    const engine::AudioEvent* LastSound(const std::string& group) const;
    // The names of the analytics events sent so far.
    std::vector<std::string> AnalyticsNames() const;
    bool AnalyticsSent(const std::string& name, int id = 0) const;
    // The save file as it is on disk now.
    std::optional<game::GameData> SavedRecord() const;

    std::filesystem::path folder;  // the data folder, shared by every run of a test
    std::unique_ptr<harness::Harness> h;
    std::unique_ptr<BusLog> bus;
};

}  // namespace leveltest
