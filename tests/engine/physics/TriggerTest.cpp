/*
 * Verifies enter and exit notices between a fixed trigger box at the origin and colliders that
 * move into, out of or through it. Gravity is off, so a ball moves only by its velocity or its
 * transform. Probes on the objects record notices in order as strings naming the other collider's
 * object, and the tests mostly compare the whole list, which also catches duplicates and late
 * extras.
 */
#include <stdexcept>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        physics.SetGravity({0, 0, 0});
        gate = Box("Gate", {0, 0, 0}, {1, 4, 4});
        gate->GetComponent<BoxCollider>()->isTrigger = true;
        gateProbe = gate->AddComponent<TriggerProbe>();
    }
    GameObject* MakeBall(glm::vec3 position, bool kinematic = false) {
        GameObject* ball = Object("Ball", position);
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        ball->AddComponent<Rigidbody>()->isKinematic = kinematic;
        ballProbe = ball->AddComponent<TriggerProbe>();
        return ball;
    }
    using Notices = std::vector<std::string>;
    GameObject* gate = nullptr;
    TriggerProbe* gateProbe = nullptr;
    TriggerProbe* ballProbe = nullptr;
};

TEST_F(TriggerTest, BodyPassingThroughFiresEnterOnceThenExitOnBothObjects) {
    GameObject* ball = MakeBall({-3, 0, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    // The centre moves 5 * 0.4 = 2 units to x = -1, which puts the ball's surface at the gate's
    // near face, x = -0.5.
    Run(0.4f);  // reaches the gate
    EXPECT_EQ(gateProbe->notices, Notices{"enter Ball"});
    EXPECT_EQ(ballProbe->notices, Notices{"enter Gate"});
    Run(1.0f);  // and leaves it behind
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballProbe->notices, (Notices{"enter Gate", "exit Gate"}));
    EXPECT_FALSE(ball->GetComponent<Rigidbody>()->velocity().x < 4.99f);  // a trigger does not push
}

TEST_F(TriggerTest, KinematicBodyMovedByItsTransformTriggersToo) {
    GameObject* ball = MakeBall({-3, 0, 0}, true);
    Frame();
    ball->transform().SetPosition({0, 0, 0});
    // Two frames, because a single frame may run no fixed step and the overlap is found in a step.
    Frame();
    Frame();
    EXPECT_EQ(gateProbe->notices, Notices{"enter Ball"});
    ball->transform().SetPosition({3, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball"}));
}

TEST_F(TriggerTest, SwitchingEitherColliderOffEndsTheOverlap) {
    GameObject* ball = MakeBall({0, 0, 0}, true);
    Run(0.1f);
    ASSERT_EQ(gateProbe->notices, Notices{"enter Ball"});
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball"}));  // at once
    EXPECT_EQ(ballProbe->notices, (Notices{"enter Gate", "exit Gate"}));
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    Run(0.1f);
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball", "enter Ball"}));

    gate->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(ballProbe->notices, (Notices{"enter Gate", "exit Gate", "enter Gate", "exit Gate"}));
    Run(0.1f);
    // Already told of the exit, the ball must not hear it again from the next steps.
    EXPECT_EQ(ballProbe->notices.size(), 4u);
}

TEST_F(TriggerTest, DestroyedBodyEndsTheOverlapForTheOtherSide) {
    GameObject* ball = MakeBall({0, 0, 0}, true);
    Run(0.1f);
    ball->Destroy();
    Frame();
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball"}));
    // Just the gate's collider is left.
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(TriggerTest, FixedCollidersNeverTriggerEachOther) {
    // Post and gate overlap, but neither has a body, so the pair yields no notices.
    GameObject* post = Box("Post", {0, 0, 0});
    auto* postProbe = post->AddComponent<TriggerProbe>();
    Run(0.2f);
    EXPECT_TRUE(gateProbe->notices.empty());
    EXPECT_TRUE(postProbe->notices.empty());
}

TEST_F(TriggerTest, ABodysObjectHearsTheTriggersOfItsChildColliders) {
    GameObject* cart = Object("Cart", {-3, 0, 0});
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    auto* cartProbe = cart->AddComponent<TriggerProbe>();
    Object("Bumper", {-3, 0, 0}, cart)->AddComponent<SphereCollider>()->radius = 0.5f;
    Frame();
    cart->transform().SetPosition({0, 0, 0});
    Run(0.1f);
    // The collider sits on the child, yet the probe on the body's object is told; the gate in turn
    // is given the child's name, not the cart's.
    EXPECT_EQ(cartProbe->notices, Notices{"enter Gate"});
    EXPECT_EQ(gateProbe->notices, Notices{"enter Bumper"});
}

// Throws from its enter hook.
class Faulty : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken gate"); }
};

TEST_F(TriggerTest, AFaultyHandlerIsLoggedAndTheOthersStillHear) {
    // Added after the gate's first probe and before the second, so that the faulty handler has a
    // listener attached on either side of it.
    gate->AddComponent<Faulty>();
    auto* second = gate->AddComponent<TriggerProbe>();
    MakeBall({0, 0, 0}, true);
    Run(0.1f);
    EXPECT_TRUE(Log::Contains("broken gate"));
    EXPECT_EQ(second->notices, Notices{"enter Ball"});
    EXPECT_EQ(ballProbe->notices, Notices{"enter Gate"});
}

TEST_F(TriggerTest, AColliderThatStopsBeingATriggerEndsItsOverlaps) {
    MakeBall({0, 0, 0}, true);
    Run(0.1f);
    // Clearing the flag does not move anything, so the exit comes from the changed role alone, and
    // it is checked after further steps.
    gate->GetComponent<BoxCollider>()->isTrigger = false;
    Run(0.1f);
    EXPECT_EQ(gateProbe->notices, (Notices{"enter Ball", "exit Ball"}));
}

}  // namespace
}  // namespace physics_test
