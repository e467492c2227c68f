/*
 * Hangs a small cloth from two hook objects, runs frames and reads the particle positions back.
 * The fixture wires up the solver and one attachment per top corner; the tests then move a hook,
 * detach the pins or switch the solver off. The position limits are loose where the cloth swings
 * and tight where a pin holds it.
 */
#include "engine/physics/ClothAttachment.h"
#include "engine/physics/ClothSolver.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A 3 x 3 cloth hanging from two hooks at its top corners.
class ClothSolverTest : public PhysicsFixture {
protected:
    void SetUp() override {
        // The base has to run first, because it installs the scene in which Object creates things.
        PhysicsFixture::SetUp();
        // The hooks sit on the top corners of the cloth: its centre is at y = 2 and it is 1 by 1,
        // so they are at x = -0.5 and 0.5, y = 2.5.
        left = Object("HookLeft", {-0.5f, 2.5f, 0});
        right = Object("HookRight", {0.5f, 2.5f, 0});
        GameObject* cloth = Object("Cloth", {0, 2, 0});
        solver = cloth->AddComponent<ClothSolver>();
        solver->columns = 3;
        solver->rows = 3;
        solver->width = 1.0f;
        solver->height = 1.0f;
        // Far below the cloth, so that the floor plays no part in how it hangs or falls.
        solver->floorHeight = -10.0f;
        leftPin = Pin(cloth, left, 0);
        rightPin = Pin(cloth, right, 2);
    }
    ClothAttachment* Pin(GameObject* cloth, GameObject* hook, int particle) {
        auto* pin = cloth->AddComponent<ClothAttachment>();
        pin->target = Ref<GameObject>(hook);
        pin->particles = {particle};
        return pin;
    }
    // Returns a copy, so a value read before Run does not follow the particle afterwards.
    glm::vec3 Particle(int row, int column) const {
        return solver->positions[static_cast<size_t>(solver->ParticleIndex(row, column))];
    }

    GameObject* left = nullptr;
    GameObject* right = nullptr;
    ClothSolver* solver = nullptr;
    ClothAttachment* leftPin = nullptr;
    ClothAttachment* rightPin = nullptr;
};

TEST_F(ClothSolverTest, HangsFromItsPinsAndDrawsOneTilePerCell) {
    Run(1.0f);
    ASSERT_TRUE(solver->Built());
    EXPECT_NEAR(Particle(0, 0).y, 2.5f, 0.01f);  // held at the offset taken when pinned
    EXPECT_NEAR(Particle(0, 2).x, 0.5f, 0.01f);
    // The free bottom edge keeps its length below the pins.
    EXPECT_LT(Particle(2, 1).y, 2.0f);
    // At its rest length the bottom edge hangs at 2.5 - 1.0 = 1.5; the limit of 1.2 leaves room
    // for some stretch.
    EXPECT_GT(Particle(2, 1).y, 1.2f);
    int tiles = 0;
    for (const auto& child : solver->gameObject().children())
        if (child->GetComponent<MeshRenderer>()) ++tiles;
    // Three by three particles enclose two by two cells.
    EXPECT_EQ(tiles, 4);
}

TEST_F(ClothSolverTest, FollowsAMovedHookAndFallsWhenAPinLetsGo) {
    Run(0.5f);
    // The hooks are now 2 apart while the cloth is 1 wide, so the pin has to win over the cloth's
    // own length.
    right->transform().SetPosition({1.5f, 2.5f, 0});
    Run(0.1f);
    EXPECT_NEAR(Particle(0, 2).x, 1.5f, 0.01f);

    rightPin->Detach();
    EXPECT_FALSE(rightPin->Attached());
    Run(1.0f);
    // Hanging from one corner only, the far corner swings down below it.
    EXPECT_LT(Particle(0, 2).y, 2.0f);
    EXPECT_NEAR(Particle(0, 0).y, 2.5f, 0.01f);  // held at the offset taken when pinned
}

TEST_F(ClothSolverTest, ADisabledSolverFreezesTheCloth) {
    Run(0.5f);
    solver->SetEnabled(false);
    // This is a copy, and it is compared exactly below, so even a tiny movement of one particle
    // fails the test.
    const std::vector<glm::vec3> frozen = solver->positions;
    // The pins let go while the solver is off. The release must still count once it is enabled
    // again, which the fall at the end shows.
    leftPin->Detach();
    rightPin->Detach();
    Run(1.0f);
    EXPECT_EQ(solver->positions, frozen);
    solver->SetEnabled(true);
    Run(0.5f);
    EXPECT_LT(Particle(0, 0).y, 2.0f);
}

}  // namespace
}  // namespace physics_test
