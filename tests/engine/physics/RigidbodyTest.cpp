/*
 * Exercises rigid bodies by building small scenes on the shared physics fixture, advancing time
 * and comparing transforms and velocities with hand-computed motion. The cases cover gravity,
 * kinematic and dynamic modes, forces and torques, resting contact, child colliders, and leaving
 * the world by destruction or deactivation. An impulse or velocity change shows in the velocity
 * straight after the call, while positions are read after frames have run. The force, impulse and
 * torque tests set gravity to zero first, so that one cause explains the result.
 */
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

GameObject* Ball(GameObject* object, bool kinematic = false) {
    object->AddComponent<SphereCollider>()->radius = 0.5f;
    object->AddComponent<Rigidbody>()->isKinematic = kinematic;
    return object;
}

class BodyTest : public PhysicsFixture {
protected:
    GameObject* MakeBall(const std::string& name, glm::vec3 position, bool kinematic = false) {
        return Ball(Object(name, position), kinematic);
    }
};

TEST_F(BodyTest, DynamicBodyFallsUnderGravity) {
    GameObject* ball = MakeBall("Ball", {0, 10, 0});
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Frames and fixed steps run at different rates: 60 frames yield 50 steps, so some frames
        // run none and the counts must be summed.
        steps += physics.lastStepCount();
    }
    EXPECT_EQ(steps, 50);  // one second of fixed steps
    // 10 - 4.905 = 5.095. Stepwise integration strays a little from this closed form, hence the
    // wide tolerance on y.
    const float expected = 10.0f - 0.5f * 9.81f * 1.0f;
    EXPECT_NEAR(ball->transform().position().y, expected, 0.15f);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
    // The collider came along: a ray finds the ball where it is now.
    auto hit = physics.Raycast({0, expected, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, ball);
    EXPECT_EQ(hit->rigidbody, ball->GetComponent<Rigidbody>());
}

TEST_F(BodyTest, GravityIsTheWorldsAndCanBeSwitchedOffPerBody) {
    physics.SetGravity({2, 0, 0});
    GameObject* pulled = MakeBall("Pulled", {0, 0, 0});
    GameObject* floating = MakeBall("Floating", {0, 5, 0});
    floating->GetComponent<Rigidbody>()->useGravity = false;
    Run(1.0f);
    EXPECT_NEAR(pulled->transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(pulled->transform().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(floating->transform().position(), glm::vec3(0, 5, 0));
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformUntilSwitchedToDynamic) {
    GameObject* lid = MakeBall("Lid", {0, 10, 0}, true);
    auto* body = lid->GetComponent<Rigidbody>();
    Run(0.5f);
    EXPECT_EQ(lid->transform().position(), glm::vec3(0, 10, 0));
    lid->transform().SetPosition({4, 10, 0});
    Run(0.5f);
    EXPECT_EQ(lid->transform().position(), glm::vec3(4, 10, 0));
    EXPECT_EQ(HitName({4, 10, -5}, {0, 0, 1}), "Lid");
    body->AddImpulse({0, 100, 0});  // ignored while kinematic
    body->isKinematic = false;
    Run(1.0f);
    EXPECT_NEAR(lid->transform().position().x, 4.0f, 1e-3f);
    // The drop is measured from the moment of the switch: a full second of free fall, 0.5 * 9.81 =
    // 4.905. An impulse kept from the kinematic phase would show here as a large rise.
    EXPECT_NEAR(lid->transform().position().y, 10.0f - 4.905f, 0.15f);
}

struct PushCase {
    const char* label;
    ForceMode mode;
    float expectedSpeed;  // after one fixed step, for 10 units on a 2 kg body
};

TEST_F(BodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    physics.SetGravity({0, 0, 0});
    // With a step of 0.02 s, the force gives 10 / 2 * 0.02 = 0.1 and the acceleration 10 * 0.02 =
    // 0.2. The impulse is divided by the mass but not scaled by time, and the velocity change uses
    // neither.
    const std::vector<PushCase> cases = {
        {"force", ForceMode::Force, 10.0f / 2.0f * PhysicsWorld::kFixedTimeStep},
        {"acceleration", ForceMode::Acceleration, 10.0f * PhysicsWorld::kFixedTimeStep},
        {"impulse", ForceMode::Impulse, 5.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* ball = MakeBall("Ball", {0, 0, 0});
        auto* body = ball->GetComponent<Rigidbody>();
        body->mass = 2.0f;
        body->AddForce({10, 0, 0}, c.mode);
        physics.Step(PhysicsWorld::kFixedTimeStep);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f);
        physics.Step(PhysicsWorld::kFixedTimeStep);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f);  // a force lasts one step
        // Each round builds its ball at the origin, so the previous one has to be gone first or
        // the two would overlap.
        ball->Destroy();
        world.FlushDestroyed();
    }
}

TEST_F(BodyTest, ImpulseLaunchesTheBodyAndTheTransformFollows) {
    physics.SetGravity({0, 0, 0});
    GameObject* ball = MakeBall("Ball", {0, 0, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->mass = 2.0f;
    body->AddImpulse({4, 0, 0});
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
    Run(1.0f);
    EXPECT_NEAR(ball->transform().position().x, 2.0f, 1e-3f);
}

TEST_F(BodyTest, RelativeForcesUseTheObjectsOwnAxes) {
    physics.SetGravity({0, 0, 0});
    GameObject* ball = MakeBall("Ball", {0, 0, 0});
    ball->transform().SetEulerAngles({0, 90, 0});  // its forward is world +x
    auto* body = ball->GetComponent<Rigidbody>();
    body->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
    body->AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->angularVelocity().x, 2.0f, 1e-4f);
}

TEST_F(BodyTest, TorqueImpulseSpinsTheBodyByItsShapesInertia) {
    physics.SetGravity({0, 0, 0});
    GameObject* ball = MakeBall("Ball", {0, 0, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    // Without drag the spin stays constant, so the angle is just 0.2 rad/s * 0.5 s = 0.1 rad.
    body->angularDrag = 0.0f;
    body->AddTorqueImpulse({0, 0.02f, 0});
    // A solid ball of 1 kg and radius 0.5 has the inertia 2/5 m r^2 = 0.1.
    EXPECT_NEAR(body->angularVelocity().y, 0.2f, 1e-3f);
    Run(0.5f);
    const glm::quat q = ball->transform().rotation();
    // For a turn about y alone, q.y = sin(a/2) and q.w = cos(a/2), so twice their arc tangent
    // recovers the angle, about 5.73 degrees.
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(q.y, q.w)), glm::degrees(0.1f), 0.1f);
}

TEST_F(BodyTest, DynamicBodyLandsOnAFixedCollider) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = Object("Crate", {0, 3, 0});
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    crate->AddComponent<Rigidbody>();
    Run(3.0f);
    // The floor's top is at -0.5 + 0.5 = 0 and the crate's half height is 0.5, so its centre rests
    // at 0.5.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping() ||
                std::abs(crate->GetComponent<Rigidbody>()->velocity().y) < 0.05f);
}

TEST_F(BodyTest, SwitchingTheFloorOffLetsWhatRestsOnItFall) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = Object("Crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    crate->AddComponent<Rigidbody>();
    // Long enough for the crate to settle and possibly fall asleep; disabling the floor must then
    // set it moving again.
    Run(4.0f);
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Run(0.5f);
    // Half a second of free fall covers about 1.23 units, from 0.5 to about -0.73.
    EXPECT_LT(crate->transform().position().y, -0.5f);
}

TEST_F(BodyTest, BodyOnAParentCarriesTheChildrensColliders) {
    physics.SetGravity({0, 0, 0});
    GameObject* cart = Object("Cart", {0, 0, 0});
    GameObject* wheel = Object("Wheel", {0, 0, 5}, cart);
    wheel->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* body = cart->AddComponent<Rigidbody>();
    // The child's collider attaches to the parent's body as soon as the body is added, with no
    // step between.
    EXPECT_EQ(wheel->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    body->SetVelocity({0, 3, 0});
    Run(1.0f);
    EXPECT_NEAR(wheel->transform().position().y, 3.0f, 1e-3f);
    auto hit = physics.Raycast({0, 3, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The hit names the child that owns the collider, but the body of its parent.
    EXPECT_EQ(hit->gameObject, wheel);
    EXPECT_EQ(hit->rigidbody, body);

    // Without the body the child's collider stays behind as a fixed one.
    GameObject::Destroy(body);
    world.FlushDestroyed();
    EXPECT_EQ(wheel->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(HitName({0, 3, 0}, {0, 0, 1}), "Wheel");
}

TEST_F(BodyTest, DestroyingTheObjectRemovesTheBody) {
    GameObject* ball = MakeBall("Ball", {0, 0, 0});
    Run(0.1f);
    EXPECT_EQ(physics.bodyCount(), 1u);
    ball->Destroy();
    Frame();
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 0u);
    Run(0.1f);  // stepping on without it is fine
}

TEST_F(BodyTest, BodyOutsideThePhysicsWorldIgnoresPushes) {
    GameObject* ball = MakeBall("Ball", {0, 0, 0});
    // Deactivating the object takes its body out of the simulation at once; reactivating brings it
    // back, also without a frame.
    ball->SetActive(false);
    auto* body = ball->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->inWorld());
    body->AddImpulse({1, 0, 0});
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    ball->SetActive(true);
    EXPECT_TRUE(body->inWorld());
}

}  // namespace
}  // namespace physics_test
