// The touch layer: swipes and pinches from the fingers on the screen and from the mouse wheel,
// with its filters.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/TouchControls.h"
#include "engine/ui/CanvasRaycaster.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

using TouchType = game::EventManager::TouchEventType;

// Keeps swipes and pinches in separate lists, in the order they arrive. The payload is read by
// event type, a 2D vector for a swipe and a float for a pinch, and other touch events are ignored.
struct TouchLog {
    std::vector<glm::vec2> swipes;
    std::vector<float> pinches;
    void On(TouchType type, const game::Payload& data) {
        if (type == TouchType::Swipe) swipes.push_back(data.As<glm::vec2>());
        if (type == TouchType::Pinch) pinches.push_back(data.As<float>());
    }
};

class TouchControlsTest : public FlowTest {
protected:
    // The base set-up must come first, as it provides the harness that Boot and the lookup use.
    // Subscribing after Boot keeps start-up events out of the log. The last check stops a test
    // before its body if the title menu covers the open point.
    void SetUp() override {
        FlowTest::SetUp();
        Boot();
        touch = h->Get<game::TouchControls>("/Main/Touch");
        ASSERT_NE(touch, nullptr);
        subscription = game::EventManager::OnTouchEvent.Subscribe(&log, &TouchLog::On);
        ASSERT_FALSE(engine::IsPointerOverCanvas(open));
    }
    // The subscription points at the fixture's log, so it is released before the base tears the
    // game down.
    void TearDown() override {
        subscription.Release();
        FlowTest::TearDown();
    }
    engine::Input& input() { return h->engine().input; }
    // A centre whose neighbourhood along x (±reach) is clear of the canvas.
    glm::vec2 ClearCentre(float reach) const {
        const float x = h->screenCentre().x;
        // Tries rows 50 px apart and samples each every 20 px, so a reach of 240 tests 25 points.
        // An element narrower than 20 px could slip between samples. If no row is clear, the test
        // is marked failed but still gets a point back.
        for (float y = 100.0f; y < 2400.0f; y += 50.0f) {
            bool clear = true;
            for (float dx = -reach; dx <= reach; dx += 20.0f)
                clear = clear && !engine::IsPointerOverCanvas({x + dx, y});
            if (clear) return {x, y};
        }
        ADD_FAILURE() << "no clear row on the title menu";
        return {x, 100.0f};
    }
    // A point clear of every canvas element of the title menu.
    const glm::vec2 open{200.0f, 400.0f};  // checked in SetUp

    game::TouchControls* touch = nullptr;
    TouchLog log;
    // Declared after the log, so it is destroyed before the log it points to.
    game::EventSubscription subscription;
};

// A move of exactly two pixels stays silent. (2, 1) fires although neither axis exceeds two, so
// the axes are not judged separately.
TEST_F(TouchControlsTest, ASwipeNeedsMoreThanTwoPixels) {
    const std::vector<std::pair<glm::vec2, bool>> cases = {{{2, 0}, false}, {{0, -2}, false},
                                                           {{1, 1}, false}, {{3, 0}, true},
                                                           {{2, 1}, true},  {{-40, 25}, true}};
    for (const auto& [move, fires] : cases) {
        log = TouchLog{};
        input().FingerDown(0, open);
        // Down, move and up each get a frame, so the whole move arrives as one swipe equal to it.
        h->Frames(1);
        input().FingerMove(0, open + move);
        h->Frames(1);
        input().FingerUp(0);
        h->Frames(1);
        ASSERT_EQ(log.swipes.size(), fires ? 1u : 0u) << move.x << "," << move.y;
        if (fires) {
            EXPECT_EQ(log.swipes[0], move);
        }
        EXPECT_TRUE(log.pinches.empty());
    }
}

TEST_F(TouchControlsTest, FingersThatWentDownOnTheCanvasAreNotUsed) {
    const auto button = h->ScreenPointOf(PlayButtonPath());
    ASSERT_TRUE(button);
    h->Swipe({0, 300}, 0.2f, *button);
    EXPECT_TRUE(log.swipes.empty());

    // The same movement from a clear point does swipe, which shows that the starting point
    // silenced the first one.
    h->Swipe({0, 300}, 0.2f, open);
    EXPECT_FALSE(log.swipes.empty());
}

TEST_F(TouchControlsTest, ASpreadOfTenPercentPinchesByTheChosenMeasure) {
    struct Case {
        game::TouchControls::ScaleType scale;
        float expected;
    };
    const std::vector<Case> cases = {{game::TouchControls::ScaleType::PinchScale, 1.1f},
                                     {game::TouchControls::ScaleType::PinchShift, 0.1f},
                                     {game::TouchControls::ScaleType::PinchRatio, 1.0f / 1.1f}};
    for (const Case& c : cases) {
        log = TouchLog{};
        touch->Scale = c.scale;
        // The reach of 240 leaves 20 px beyond the furthest finger position, 220 from the centre.
        const glm::vec2 centre = ClearCentre(240.0f);
        input().FingerDown(0, centre - glm::vec2(200, 0));
        input().FingerDown(1, centre + glm::vec2(200, 0));
        h->Frames(1);
        // Both fingers move before the next frame, so the midpoint stays put. The gap grows from
        // 400 to 440: scale 440/400 = 1.1, shift 0.1, ratio 400/440, about 0.909.
        input().FingerMove(0, centre - glm::vec2(220, 0));
        input().FingerMove(1, centre + glm::vec2(220, 0));
        h->Frames(1);
        input().FingerUp(0);
        input().FingerUp(1);
        h->Frames(1);
        ASSERT_EQ(log.pinches.size(), 1u);
        EXPECT_NEAR(log.pinches[0], c.expected, 1e-4f);
        // The centre did not move: no swipe.
        EXPECT_TRUE(log.swipes.empty());
    }
}

TEST_F(TouchControlsTest, TheMouseWheelPinches) {
    input().PointerMove(open);
    h->Wheel(1.0f);
    h->Wheel(-1.0f);
    ASSERT_EQ(log.pinches.size(), 2u);
    EXPECT_NEAR(log.pinches[0], 1.0f + touch->WheelSensitivity, 1e-5f);
    // A step down is the reciprocal of a step up, so the two multiply back to 1.
    EXPECT_NEAR(log.pinches[1], 1.0f / (1.0f + touch->WheelSensitivity), 1e-5f);
    EXPECT_TRUE(log.swipes.empty());

    // Over the canvas the wheel is a finger that went down there.
    const auto button = h->ScreenPointOf(PlayButtonPath());
    ASSERT_TRUE(button);
    input().PointerMove(*button);
    h->Wheel(1.0f);
    EXPECT_EQ(log.pinches.size(), 2u);
}

TEST_F(TouchControlsTest, AFrameWithoutFingersFiresNothing) {
    h->Frames(10);
    EXPECT_TRUE(log.swipes.empty());
    EXPECT_TRUE(log.pinches.empty());
}

TEST_F(TouchControlsTest, FiltersAndScalingShapeWhatIsPublished) {
    // Deltas scaled by the facility's factor.
    touch->DeltaCoordinates = game::TouchControls::DeltaCoordinatesType::Scaled;
    input().SetScalingFactor(0.5f);
    h->Swipe({30, 0}, 0.05f, open);  // three frames of 10 px
    ASSERT_FALSE(log.swipes.empty());
    EXPECT_EQ(log.swipes[0], glm::vec2(5.0f, 0.0f));

    // Two fingers required: one finger does nothing.
    log = TouchLog{};
    touch->RequiredFingerCount = 2;
    // Each frame still moves 10 px, or 5 after scaling, above the two-pixel threshold either way,
    // so the finger count is what silences it.
    h->Swipe({60, 0}, 0.1f, open);
    EXPECT_TRUE(log.swipes.empty());

    // Switched off, nothing at all.
    touch->RequiredFingerCount = 0;
    // With the two-finger requirement lifted just before, only this switch can account for the
    // silence.
    touch->isEnabled = false;
    h->Swipe({60, 0}, 0.1f, open);
    h->Wheel(1.0f);
    EXPECT_TRUE(log.swipes.empty());
    EXPECT_TRUE(log.pinches.empty());
}

}  // namespace
}  // namespace flowtest
