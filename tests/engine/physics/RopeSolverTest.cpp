/*
 * Simulates a rope between two anchor objects and checks its shape, its reaction to moved or
 * missing anchors, and what the renderer receives. The solver and the renderer sit on the same
 * object, and the solver's positions are expected to appear unchanged as the renderer's points.
 * Disabling the solver freezes both.
 */
#include "engine/physics/RopeSolver.h"
#include "engine/render/RopeRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class RopeSolverTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        left = Object("ClampLeft", {-1, 2, 0});
        right = Object("ClampRight", {1, 2, 0});
        GameObject* cable = Object("Cable", {0, 0, 0});
        rope = cable->AddComponent<RopeSolver>();
        rope->startAnchor = Ref<GameObject>(left);
        rope->endAnchor = Ref<GameObject>(right);
        rope->length = 3.0f;
        rope->segments = 10;
        drawn = cable->AddComponent<RopeRenderer>();
        drawn->thickness = 0.04f;
    }
    // Starts from a huge height, so an empty chain fails the upper bound rather than passing it.
    float Lowest() const {
        float y = 1e9f;
        for (const glm::vec3& p : rope->positions) y = std::min(y, p.y);
        return y;
    }

    GameObject* left = nullptr;
    GameObject* right = nullptr;
    RopeSolver* rope = nullptr;
    RopeRenderer* drawn = nullptr;
};

TEST_F(RopeSolverTest, SagsBetweenItsAnchorsKeepingItsLengthAndHandsItsChainToTheRenderer) {
    Run(3.0f);
    ASSERT_EQ(rope->positions.size(), 11u);
    EXPECT_EQ(rope->positions.front(), glm::vec3(-1, 2, 0));
    EXPECT_EQ(rope->positions.back(), glm::vec3(1, 2, 0));
    EXPECT_NEAR(rope->CurrentLength(), 3.0f, 0.1f);
    // Three units of rope across two units of gap hang well below the anchors.
    EXPECT_LT(Lowest(), 1.5f);
    // Pulled into a taut V, the rope would reach sqrt(1.5^2 - 1^2) = 1.12 below the anchors, to
    // about y = 0.88, so the bounds bracket that.
    EXPECT_GT(Lowest(), 0.5f);
    EXPECT_EQ(drawn->points, rope->positions);
}

TEST_F(RopeSolverTest, FollowsAMovedAnchorWhileSimulatedAndFreezesWhenSwitchedOff) {
    Run(1.0f);
    // The anchors are now sqrt(10) = 3.16 apart, more than the rope's 3 units, yet the end must
    // still sit exactly on its anchor.
    right->transform().SetPosition({2, 3, 0});
    Run(0.5f);
    EXPECT_EQ(rope->positions.back(), glm::vec3(2, 3, 0));

    rope->SetEnabled(false);
    const std::vector<glm::vec3> frozen = rope->positions;
    right->transform().SetPosition({0, 0, 0});
    Run(1.0f);
    EXPECT_EQ(rope->positions, frozen);
    EXPECT_EQ(drawn->points, frozen);

    rope->SetEnabled(true);
    Run(0.5f);
    EXPECT_EQ(rope->positions.back(), glm::vec3(0, 0, 0));
}

TEST_F(RopeSolverTest, WithoutAnEndAnchorItHangsStraightDownFromItsStart) {
    rope->endAnchor = {};
    Run(3.0f);
    EXPECT_NEAR(rope->positions.back().x, -1.0f, 1e-2f);
    // Start height 2 minus length 3.
    EXPECT_NEAR(rope->positions.back().y, -1.0f, 0.05f);
    drawn->thicknessScale = 0.5f;
    EXPECT_FLOAT_EQ(drawn->DrawnThickness(), 0.02f);
}

}  // namespace
}  // namespace physics_test
