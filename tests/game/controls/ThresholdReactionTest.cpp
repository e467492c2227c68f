// A control past an authored share of its way: it locks and runs to its end by itself, plays
// its sound, tracks its event, switches on what comes next and has its view report Action,
// once; a share measured on the eased value waits for the glide; an unlocked control stays free.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "core/EventManager.h"
#include "framework/DragRotator.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/ThresholdReaction.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::ComponentEventType;
using game::EventManager;

const std::string kRoot = "/Views/Thresholds/";

struct ActionSpy {
    int actions = 0;
    void On(EventManager::ViewEventType type, game::View*, const game::Payload&) {
        actions += type == EventManager::ViewEventType::Action ? 1 : 0;
    }
};

int AnalyticsCount(Fixture& f, const std::string& name) {
    int n = 0;
    for (const auto& e : f.h.engine().platform.analytics.events()) n += e.name == name ? 1 : 0;
    return n;
}

TEST(ThresholdReactionTest, TurnedPastItsShareTheWheelLocksRunsToItsEndAndFreesTheButtonOnce) {
    Fixture f("Thresholds");
    ActionSpy spy;
    game::EventSubscription views = EventManager::OnViewEvent.Subscribe(&spy, &ActionSpy::On);
    auto* wheel = f.Get<game::Rotator>(kRoot + "Wheel");
    auto* reaction = f.Get<game::ThresholdReaction>(kRoot + "Wheel");
    auto* button = f.Get<game::Touchable>(kRoot + "Button");
    // Just short of half way nothing happens.
    f.CircleFrom(f.ScreenOf(kRoot + "Wheel"), 80.0f, 0.0f, 80.0f, 10);
    EXPECT_FALSE(reaction->reached);
    EXPECT_TRUE(wheel->isEnabled);
    EXPECT_FALSE(button->isEnabled);
    // On past it: the wheel is taken from the finger and glides to 180 by itself.
    for (int i = 1; i <= 5; ++i) {
        const float r = glm::radians(80.0f + 4.0f * static_cast<float>(i));
        f.MoveTo(f.ScreenOf(kRoot + "Wheel") + 80.0f * glm::vec2(std::cos(r), std::sin(r)));
    }
    f.Up();
    EXPECT_TRUE(reaction->reached);
    EXPECT_FALSE(wheel->isEnabled);
    EXPECT_FLOAT_EQ(wheel->targetAngle, 180.0f);
    EXPECT_FLOAT_EQ(wheel->easing, 12.0f) << "the run to the end takes the reaction's easing";
    EXPECT_TRUE(button->isEnabled);
    EXPECT_EQ(f.Plays("wheel_free"), 1u);
    EXPECT_EQ(AnalyticsCount(f, "Wheel_Turned"), 1);
    EXPECT_EQ(spy.actions, 1);
    f.h.Wait(2.0f);
    EXPECT_NEAR(wheel->currentAngle, 180.0f, 0.5f);
    // More events of the wheel change nothing.
    for (int i = 0; i < 3; ++i) wheel->DispatchEvent(ComponentEventType::Update);
    EXPECT_EQ(f.Plays("wheel_free"), 1u);
    EXPECT_EQ(AnalyticsCount(f, "Wheel_Turned"), 1);
    EXPECT_EQ(spy.actions, 1);
}

TEST(ThresholdReactionTest, TheShareIsTakenTowardTheAuthoredEndOnTheAuthoredValue) {
    struct Case {
        const char* what;
        const char* control;
        float target;   // a rotator's target angle, or a slider's progress
        float current;  // a rotator's current angle, or a slider's current progress
        bool reached;
    };
    const Case cases[] = {
        {"a lever pulled toward its negative limit past the share", "Lever", -40.0f, 0.0f, true},
        {"a lever short of it", "Lever", -38.0f, 0.0f, false},
        {"a lever pushed the other way", "Lever", 40.0f, 0.0f, false},
        {"a drawer whose target is past but whose glide is not", "Drawer", 0.9f, 0.3f, false},
        {"a drawer that has glided past", "Drawer", 0.9f, 0.45f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f("Thresholds");
        auto* reaction = f.Get<game::ThresholdReaction>(kRoot + c.control);
        if (auto* lever = f.Get<game::DragRotator>(kRoot + c.control)) {
            lever->targetAngle = c.target;
            lever->currentAngle = c.current;
            lever->DispatchEvent(ComponentEventType::Update);
            EXPECT_EQ(reaction->reached, c.reached);
            if (c.reached) {
                EXPECT_FLOAT_EQ(lever->targetAngle, -60.0f);
                EXPECT_FALSE(lever->isEnabled);
            }
        } else {
            auto* drawer = f.Get<game::Slider>(kRoot + c.control);
            ASSERT_TRUE(drawer);
            drawer->progress = c.target;
            drawer->currentProgress = c.current;
            drawer->DispatchEvent(ComponentEventType::Update);
            EXPECT_EQ(reaction->reached, c.reached);
            // Authored not to lock: the drawer stays the player's.
            EXPECT_TRUE(drawer->isEnabled);
            EXPECT_FLOAT_EQ(drawer->progress, c.target);
        }
    }
}

}  // namespace
