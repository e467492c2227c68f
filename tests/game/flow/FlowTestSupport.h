#pragma once
#include "boot/GameBoot.h"
// What the start-up and flow tests share: a resource root that is the game's own assets with a
// few small level scenes laid over them, the game's static state put back between tests, a
// stand-in level script, and a recorder of the system events.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/LevelContext.h"
#include "engine/scene/Component.h"
#include "tests/harness/Harness.h"

namespace flowtest {

// The game's assets with the fixture scenes of tests/fixtures/flow/scenes laid over them, built
// once per test run in a temporary folder of links.
const std::string& OverlayAssetRoot();

using game::ResetGameState;

// The level script of the fixture levels: registers itself as the loaded level and announces
// LevelInited when its scene starts (only with a start-up object, as a real level does), and
// notes when the level would start to play.
class FlowLevel : public engine::Component, public game::LevelContext {
public:
    int id = 0;
    bool playing = false;
    int systemEventsSeen = 0;
    game::EventManager::SystemEventType lastEvent = game::EventManager::SystemEventType::LevelInited;

    int LevelId() const override { return id; }
    engine::Camera* OpenViewCamera() const override { return nullptr; }

    void Start() override;
    void OnDestroy() override;
    void HandleSystemEvent(game::EventManager::SystemEventType type, const game::Payload& data);

private:
    game::EventSubscription systemEvents;
};

void RegisterFlowTestComponents();

// Records the system events in the order they are fired.
class SystemEventLog {
public:
    struct Entry {
        game::EventManager::SystemEventType type;
        int payload;  // the integer payload, -1 when it is none or not an integer
        double time;  // game seconds when fired
    };
    SystemEventLog();
    std::vector<Entry> entries;

    void Clear() { entries.clear(); }
    // The events of one type, in order.
    std::vector<Entry> Of(game::EventManager::SystemEventType type) const;
    int Count(game::EventManager::SystemEventType type) const;
    int Count(game::EventManager::SystemEventType type, int payload) const;
    // Names of the events from `from` on, as "TransitionIn(0)" etc.
    std::vector<std::string> Names(size_t from = 0) const;

    void On(game::EventManager::SystemEventType type, const game::Payload& data);

private:
    game::EventSubscription subscription;
};

std::string Name(game::EventManager::SystemEventType type);

// A booted game: the harness on the overlay root, every component registered, "Start" loaded.
// Options can be changed on the start-up object before the first frame runs its start-up.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "Start"; the start-up runs in the next frame.
    void LoadStart();
    // Loads "Start", runs frames until the title menu is shown (or a level, with startLevel set).
    void Boot();
    // Runs frames until the scene of that name is loaded.
    bool WaitForScene(const std::string& name, float timeLimit = 5.0f);
    // Runs frames until the loaded level has announced itself and the intro has uncovered.
    bool WaitForPlay(float timeLimit = 10.0f);

    std::string ActiveSceneName() const;
    // The path of the title menu's play button, and of the rate window's close button.
    std::string PlayButtonPath() const;
    std::string RateCloseButtonPath() const;
    FlowLevel* CurrentLevel() const;

    std::unique_ptr<harness::Harness> h;
    std::unique_ptr<SystemEventLog> events;
};

}  // namespace flowtest
