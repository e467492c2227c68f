// The main door on a bare level: unlocked it enables its view and spot and pops, swung it
// reports Action, shows the exit and switches the exit's spot on after its delay, and with
// leaveOnOpen it also switches itself off, returns to the room and turns the other room
// targets off; without those fields it leaves all that to the level script.
#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/MainDoorView.h"
#include "framework/Touchable.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

using game::EventManager;

struct ActionSpy {
    int actions = 0;
    void On(EventManager::ViewEventType type, game::View*, const game::Payload&) {
        actions += type == EventManager::ViewEventType::Action ? 1 : 0;
    }
};

class MainDoorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::RegisterAll();
        game::RegisterLevelComponents();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("MainDoor"));
        h->Frames(1);
        level = h->Get<game::Level>("/Level");
        door = h->Get<game::MainDoorView>("/Views/MainDoor");
        ASSERT_TRUE(level && door);
        // Without the start-up object the level stays inert until it is initialised by hand.
        level->Init();
        subscription = EventManager::OnViewEvent.Subscribe(&spy, &ActionSpy::On);
    }
    void TearDown() override { h.reset(); }
    game::Interactable* Spot(const std::string& path) { return h->Get<game::Interactable>(path); }

    std::unique_ptr<harness::Harness> h;
    game::Level* level = nullptr;
    game::MainDoorView* door = nullptr;
    ActionSpy spy;
    game::EventSubscription subscription;
};

TEST_F(MainDoorViewTest, UnlockedItComesOnAndPopsAndSwungWithLeaveOnOpenItFinishesTheDoorItself) {
    EXPECT_FALSE(h->Get<game::Touchable>("/Views/MainDoor/DoorTap")->isEnabled);
    door->Unlock();
    EXPECT_TRUE(door->isEnabled);
    EXPECT_TRUE(Spot("/Room/DoorSpot")->isEnabled);
    h->Wait(1.3f);
    EXPECT_TRUE(h->Get<game::Touchable>("/Views/MainDoor/DoorTap")->isEnabled);
    EXPECT_FALSE(h->Find("/Exit")->activeSelf()) << "exitShowDelay is negative: the exit waits for the swing";

    level->currentView = engine::Ref<game::View>(door);
    door->OpenDoorCompletely();
    EXPECT_EQ(spy.actions, 1);
    EXPECT_FALSE(door->isEnabled);
    EXPECT_FALSE(Spot("/Room/DoorSpot")->isEnabled);
    EXPECT_EQ(level->currentView.Get(), nullptr) << "back in the room";
    EXPECT_FALSE(Spot("/Room/FirstSpot")->isEnabled) << "the other room targets go off";
    h->Wait(0.2f);
    EXPECT_FALSE(Spot("/Exit/ExitSpot")->isEnabled);
    h->Wait(0.2f);
    EXPECT_TRUE(Spot("/Exit/ExitSpot")->isEnabled);
    EXPECT_TRUE(h->Find("/Exit")->activeSelf());
    // Once only.
    door->OpenDoorCompletely();
    EXPECT_EQ(spy.actions, 1);
}

TEST_F(MainDoorViewTest, WithoutExitSpotAndLeaveOnOpenTheSwingOnlyReportsAction) {
    door->exitSpot.Reset();
    door->leaveOnOpen = false;
    door->Unlock();
    h->Wait(1.3f);
    level->currentView = engine::Ref<game::View>(door);
    door->OpenDoorCompletely();
    EXPECT_EQ(spy.actions, 1);
    EXPECT_TRUE(door->isEnabled);
    EXPECT_EQ(level->currentView.Get(), door);
    h->Wait(1.0f);
    EXPECT_FALSE(Spot("/Exit/ExitSpot")->isEnabled);
    EXPECT_FALSE(h->Find("/Exit")->activeSelf());
}

}  // namespace
