// The main door as data, on level 16's own door: the pop and the swing turn the leaf by the
// authored angles after the authored times, with the authored sounds and analytics, and the
// exit's spot and the step back to the room follow the door when the scene asks for them.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/MainDoorView.h"
#include "framework/Touchable.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

class MainDoorViewTest : public Level16Test {
protected:
    void SetUp() override {
        Level16Test::SetUp();
        PlayLevelWithoutTutorial();
        ASSERT_FALSE(HasFatalFailure());
        door = Get<game::MainDoorView>(path::MainDoor);
        ASSERT_TRUE(door);
        closed = Find(path::DoorLeaf)->transform().localRotation();
    }
    // Degrees the leaf has turned about its hinge since the start.
    float Turned() const {
        const glm::quat now = Find(path::DoorLeaf)->transform().localRotation();
        const glm::quat delta = glm::inverse(closed) * now;
        const float angle = glm::degrees(glm::angle(delta));
        return glm::dot(glm::axis(delta), door->hingeAxis) < 0.0f ? -angle : angle;
    }
    game::MainDoorView* door = nullptr;
    glm::quat closed{1.0f, 0.0f, 0.0f, 0.0f};
};

TEST_F(MainDoorViewTest, ThePopAndTheSwingFollowTheAuthoredAnglesTimesSoundsAndAnalytics) {
    door->popAngle = -30.0f;
    door->popDelay = 0.5f;
    door->popTime = 0.4f;
    door->swingAngle = -50.0f;
    door->swingTime = 0.6f;
    door->unlockAnalytics = "Level1_MainDoorUnlocked";
    door->openAnalytics = "Level1_MainDoorOpened";
    const size_t unlocks = SoundCount("LVL16_doorunlock"), squeaks = SoundCount("LVL16_doorsqueak");
    door->Unlock();
    EXPECT_EQ(AnalyticsCount("Level1_MainDoorUnlocked"), 1);
    Wait(0.45f);
    EXPECT_FALSE(Get<game::Touchable>(path::DoorTap)->isEnabled) << "the tap waits for the pop";
    EXPECT_NEAR(Turned(), 0.0f, 0.5f);
    Wait(0.6f);
    EXPECT_TRUE(Get<game::Touchable>(path::DoorTap)->isEnabled);
    EXPECT_NEAR(Turned(), -30.0f, 0.5f);
    EXPECT_EQ(SoundCount("LVL16_doorunlock"), unlocks + 1);
    // A second unlock changes nothing.
    door->Unlock();
    Wait(1.0f);
    EXPECT_NEAR(Turned(), -30.0f, 0.5f);
    EXPECT_EQ(AnalyticsCount("Level1_MainDoorUnlocked"), 1);

    WaitForCamera();
    Tap(path::DoorTap);
    Wait(0.7f);
    EXPECT_NEAR(Turned(), -80.0f, 0.5f);
    EXPECT_EQ(SoundCount("LVL16_doorsqueak"), squeaks + 1);
    EXPECT_EQ(AnalyticsCount("Level1_MainDoorOpened"), 1);
    EXPECT_TRUE(door->opened);
}

TEST_F(MainDoorViewTest, TheUnlockEnablesAndOpensTheViewAndShowsTheExitWhenAsked) {
    door->openDelay = 0.3f;
    door->exitShowDelay = 0.2f;
    engine::GameObject* exitObject = Find(path::Exit);
    ASSERT_TRUE(exitObject);
    EXPECT_FALSE(exitObject->activeSelf());
    door->Unlock();
    EXPECT_TRUE(door->isEnabled);
    EXPECT_TRUE(door->interactable->isEnabled);
    Wait(0.25f);
    EXPECT_TRUE(exitObject->activeSelf());
    Wait(0.2f);
    EXPECT_EQ(OpenViewId(), door->id);
}

TEST_F(MainDoorViewTest, TheSwingSwitchesTheExitSpotOnAfterItsDelayAndLeavesTheView) {
    auto* exitSpot = Get<game::Interactable>(path::ExitSpot);
    door->exitSpot = engine::Ref<game::Interactable>(exitSpot);
    door->exitDelay = 0.1f;
    door->leaveOnOpen = true;
    door->Unlock();
    Wait(2.5f);
    WaitForCamera();
    ASSERT_EQ(OpenViewId(), door->id);
    EXPECT_FALSE(exitSpot->isEnabled);
    Tap(path::DoorTap);
    EXPECT_FALSE(door->isEnabled);
    EXPECT_FALSE(door->interactable->isEnabled);
    EXPECT_EQ(OpenViewId(), -1);
    // Level 16's own script enables the spot only after half a second.
    Wait(0.15f);
    EXPECT_TRUE(exitSpot->isEnabled);
    EXPECT_TRUE(Find(path::Exit)->activeSelf());
}

}  // namespace
}  // namespace level16test
