// A mesh collider on a model takes the model's triangles, so the hollow of a concave shape
// lets rays and taps through where the shape's bounds box would stop them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "tests/harness/FixtureComponents.h"
#include "tests/harness/Harness.h"

namespace {

using engine::PhysicsWorld;

// Each test loads the scene afresh. It holds /Trough with a mesh collider and /BoxedTrough, its
// twin 2 to the right with a box collider.
struct TroughScene : ::testing::Test {
    harness::Harness h{harness::HarnessOptions{.assetRoot = HALVIK_TEST_DIR "/fixtures", .scene = "Trough"}};
};

TEST_F(TroughScene, TheMeshColliderIsTheModelsTrianglesAndTheBoundsFitTheModel) {
    auto* collider = h.Get<engine::MeshCollider>("/Trough");
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->meshFromModel());
    const std::optional<engine::Bounds> bounds = h.Get<engine::MeshRenderer>("/Trough")->LocalBounds();
    ASSERT_TRUE(bounds);
    // Centre 0 and size 1 put the sides of the box at -0.5 and 0.5 on each axis, which is where
    // the box hits in the ray cases come from.
    EXPECT_EQ(bounds->center, glm::vec3(0, 0, 0));
    EXPECT_EQ(bounds->size, glm::vec3(1, 1, 1));
}

TEST_F(TroughScene, RaysPassThroughTheHollowThatTheBoundsBoxWouldStop) {
    struct Case {
        const char* name;
        glm::vec3 origin, direction;
        // Empty means that the ray must miss the trough altogether.
        std::optional<glm::vec3> meshHit;  // on the trough with the mesh collider
        glm::vec3 boxHit;                  // on its twin with the box collider, 2 to the right
    };
    // From z = -3 the box is met at its front, z = -0.5, but the mesh lets the middle ray through.
    // From above, the box stops the ray at y = 0.5, while in the mesh it falls to the floor's top
    // at -0.4. At x = 0.45 the ray runs into a side wall, so both colliders give the same point.
    const std::vector<Case> cases = {
        {"along the hollow", {0, 0, -3}, {0, 0, 1}, std::nullopt, {0, 0, -0.5f}},
        {"down into it", {0, 3, 0}, {0, -1, 0}, glm::vec3(0, -0.4f, 0), {0, 0.5f, 0}},
        {"at a wall", {0.45f, 0, -3}, {0, 0, 1}, glm::vec3(0.45f, 0, -0.5f), {0.45f, 0, -0.5f}},
    };
    PhysicsWorld* physics = PhysicsWorld::Current();
    ASSERT_TRUE(physics);
    const glm::vec3 twin(2, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = physics->Raycast(c.origin, c.direction, 10.0f);
        if (c.meshHit) {
            ASSERT_TRUE(mesh);
            EXPECT_EQ(mesh->collider->gameObject().name(), "Trough");
            EXPECT_NEAR(glm::distance(mesh->point, *c.meshHit), 0.0f, 1e-3f);
        } else {
            // The message is built only when the check fails, which is when mesh does hold a hit,
            // so reading its point here is valid.
            EXPECT_FALSE(mesh) << "hit at " << mesh->point.x << ", " << mesh->point.y << ", "
                               << mesh->point.z;
        }
        // Origin and expected point are moved by the same offset, so each case is written once, in
        // the trough's own coordinates.
        const auto box = physics->Raycast(c.origin + twin, c.direction, 10.0f);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->collider->gameObject().name(), "BoxedTrough");
        EXPECT_NEAR(glm::distance(box->point, c.boxHit + twin), 0.0f, 1e-3f);
    }
}

TEST_F(TroughScene, ATapIntoTheHollowReachesOnlyTheBoxedTwin) {
    // True here does not mean that the object was hit: the ray goes through the hollow and the
    // probe counts no press.
    ASSERT_TRUE(h.Tap("/Trough"));
    EXPECT_EQ(h.Get<harness::TapProbe>("/Trough")->downs, 0);
    ASSERT_TRUE(h.Tap("/BoxedTrough"));
    EXPECT_EQ(h.Get<harness::TapProbe>("/BoxedTrough")->downs, 1);
}

}  // namespace
