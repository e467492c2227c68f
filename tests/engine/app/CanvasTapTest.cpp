#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/harness/FixtureComponents.h"
#include "tests/harness/Harness.h"

namespace {

struct CanvasDemo : ::testing::Test {
    harness::Harness h{
        harness::HarnessOptions{.assetRoot = HALVIK_TEST_DIR "/fixtures", .scene = "CanvasDemo"}};
    harness::TapProbe& counter = *h.Get<harness::TapProbe>("/Counter");
};

TEST_F(CanvasDemo, AButtonIsClickedByPathThroughTheCanvasRayCast) {
    ASSERT_TRUE(h.Tap("/Canvas/Play"));
    EXPECT_EQ(counter.counted, 1);
}

TEST_F(CanvasDemo, AButtonUnderAnInvisibleElementIsNotClicked) {
    // "Glass" has alpha 0 and still takes the ray, so the button below gets nothing.
    ASSERT_TRUE(h.Tap("/Canvas/Covered"));
    EXPECT_EQ(counter.counted, 0);
}

TEST_F(CanvasDemo, APressOnTheCanvasStillReachesTheColliderBehindIt) {
    // The canvas does not block colliders: components ask the pointer-over-canvas test themselves.
    h.Find("/Canvas/Play")
        ->GetComponent<engine::RectTransform>()
        ->SetPosition(glm::vec3(*h.ScreenPointOf("/Box"), 0.0f));
    h.Frames(1);
    h.Tap("/Canvas/Play");
    EXPECT_EQ(counter.counted, 1);
    EXPECT_EQ(h.Get<harness::TapProbe>("/Box")->downs, 1);
}

TEST_F(CanvasDemo, APressThatSlidesOffTheButtonIsNoClick) {
    const glm::vec2 at = *h.ScreenPointOf("/Canvas/Play");
    h.DragAt(at, {0, 600}, 0.2f);
    EXPECT_EQ(counter.counted, 0);
}

}  // namespace
