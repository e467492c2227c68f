/*
 * Casts rays through small scenes and checks what they hit, how far away and with which normal,
 * while colliders are shaped, moved, filtered, switched off or destroyed. A typical scene has one
 * box at z = 5 and another behind it at z = 10, so hitting the far one proves that the near one
 * was skipped. Changes to transforms, sizes and flags must show in the very next ray without a
 * frame in between, whereas destruction needs FlushDestroyed first. The last test does without the
 * fixture because it needs colliders that exist before the physics world.
 */
#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

const glm::vec3 kForward(0, 0, 1);

TEST_F(PhysicsFixture, RayReturnsTheNearestColliderWithPointNormalAndDistance) {
    // The far box is created first, so returning colliders in the order of creation would give the
    // wrong answer.
    Box("Far", {0, 0, 10});
    Box("Near", {0, 0, 5});
    auto hit = physics.Raycast({0, 0, 0}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Near");
    EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<BoxCollider>());
    // The box is 1 deep and centred at z = 5, so its front face is at 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // The box has a collider but no Rigidbody, so the hit leaves this null.
    EXPECT_EQ(hit->rigidbody, nullptr);

    auto all = physics.RaycastAll({0, 0, 0}, kForward);
    ASSERT_EQ(all.size(), 2u);
    // The hits come sorted from near to far, again against the order of creation.
    EXPECT_EQ(all[0].gameObject->name(), "Near");
    EXPECT_EQ(all[1].gameObject->name(), "Far");
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-3f);
}

struct ShapeCase {
    const char* label;
    // Adds the collider, and where needed a scale, to an empty object that already stands at its
    // place.
    std::function<void(GameObject&)> build;
    float distance;  // along +z from the origin to an object at z = 5
};

TEST_F(PhysicsFixture, EveryShapeIsHitAtItsSurfaceWithWorldScale) {
    const std::vector<ShapeCase> cases = {
        {"box",
         [](GameObject& o) {
             // Half of the depth 2 lies in front of the centre, so the ray meets the box at 5 - 1
             // = 4.
             o.AddComponent<BoxCollider>()->size = {1, 1, 2};
         },
         4.0f},
        {"box scaled by 2",
         [](GameObject& o) {
             o.transform().SetLocalScale(glm::vec3(2.0f));
             o.AddComponent<BoxCollider>()->size = {1, 1, 1};
         },
         4.0f},
        {"box with centre",
         [](GameObject& o) {
             // The centre offset moves the box 1 further away: 5 + 1 - 0.5 = 5.5.
             auto* box = o.AddComponent<BoxCollider>();
             box->size = {1, 1, 1};
             box->center = {0, 0, 1};
         },
         5.5f},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = 1.0f; }, 4.0f},
        {"sphere takes the largest scale",
         [](GameObject& o) {
             // A sphere stays round under uneven scale and uses the largest axis: 0.5 * 3 = 1.5,
             // so the hit is at 3.5 even though the z scale is 1.
             o.transform().SetLocalScale({1, 3, 1});
             o.AddComponent<SphereCollider>()->radius = 0.5f;
         },
         3.5f},
        {"capsule along z",
         [](GameObject& o) {
             // The height includes the round caps: half of 3 is 1.5, which puts the tip at 3.5.
             // Adding the radius on top would give 3.0.
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->radius = 0.5f;
             capsule->height = 3.0f;
             capsule->direction = 2;
         },
         3.5f},
        {"capsule along y",
         [](GameObject& o) {
             // With the direction left at its default the ray meets the side, so the radius alone
             // counts: 5 - 0.5 = 4.5.
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->radius = 0.5f;
             capsule->height = 3.0f;
         },
         4.5f},
        {"mesh",
         [](GameObject& o) {
             // Two triangles form a flat square, and the ray passes exactly through the diagonal
             // they share, so that edge must not leave a gap.
             o.AddComponent<MeshCollider>()->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                                     {0, 1, 2, 0, 2, 3});
         },
         5.0f},
        {"mesh without triangles is its bounds box", [](GameObject& o) { o.AddComponent<MeshCollider>(); },
         4.5f},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* object = Object("Target", {0, 0, 5});
        c.build(*object);
        auto hit = physics.Raycast({0, 0, 0}, kForward);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
        // The target has to be gone before the next case, or its collider could be hit in place of
        // the new one. Destroy takes effect at the flush, and the count of 0 confirms it.
        object->Destroy();
        world.FlushDestroyed();
        EXPECT_EQ(physics.colliderCount(), 0u);
    }
}

TEST_F(PhysicsFixture, DisabledCollidersAndInactiveObjectsAreNeverHit) {
    Box("Far", {0, 0, 10});
    GameObject* near = Box("Near", {0, 0, 5});
    auto* collider = near->GetComponent<BoxCollider>();

    collider->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Far");
    collider->SetEnabled(true);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Near");

    near->SetActive(false);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Far");
    near->SetActive(true);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Near");

    // Switching a parent off takes its children's colliders out as well.
    GameObject* parent = Object("Parent", {0, 0, 0});
    near->transform().SetParent(&parent->transform());
    // The near box keeps its own active flag, so it is the parent's state alone that hides it.
    parent->SetActive(false);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Far");
}

TEST_F(PhysicsFixture, RaysStopAtTheirMaximumDistance) {
    Box("Target", {0, 0, 5});
    // The surface is at 4.5, so a ray of 4.4 ends just short of it and one of 4.6 just reaches it.
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 4.4f), "none");
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 4.6f), "Target");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 2}, 4.6f), "Target");  // the direction's length does not matter
    // A zero direction cannot be normalised, so it counts as a miss.
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 0}), "none");
    EXPECT_EQ(HitName({0, 0, 0}, -kForward), "none");
}

TEST_F(PhysicsFixture, LayerMaskSelectsTheLayersARayCanHit) {
    Box("Far", {0, 0, 10});
    Box("Near", {0, 0, 5})->SetLayer(5);
    // Bit n of the mask stands for layer n. This mask has each bit set except bit 5, so the ray
    // passes through the near box.
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 100, ~(1u << 5)), "Far");
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 100, 1u << 5), "Near");
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 100, 1u << 7), "none");
}

TEST_F(PhysicsFixture, TriggersAreHitOnlyWhenAsked) {
    Box("Solid", {0, 0, 10});
    // The flag is set after the collider has joined the world, and the next ray must already
    // respect it.
    Box("Trigger", {0, 0, 5})->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Solid");
    EXPECT_EQ(HitName({0, 0, 0}, kForward, 100, PhysicsWorld::kAllLayers, true), "Trigger");
}

TEST_F(PhysicsFixture, RaysSeeTransformsAndSizesAsTheyAreNow) {
    GameObject* box = Box("Box", {0, 0, 5});
    // No frame is stepped between the move and the rays, so the query itself has to pick up the
    // new position.
    box->transform().SetPosition({3, 0, 5});
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "none");
    EXPECT_EQ(HitName({3, 0, 0}, kForward), "Box");

    // Moving a parent moves its children's colliders.
    GameObject* parent = Object("Parent", {0, 0, 0});
    box->transform().SetParent(&parent->transform());
    // The box was at x = 3 when it was attached to a parent at the origin, so moving the parent by
    // -3 brings it back to x = 0.
    parent->transform().SetPosition({-3, 0, 0});
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Box");

    // The depth grows to 4 around z = 5, so the front face comes forward to 5 - 2 = 3.
    box->GetComponent<BoxCollider>()->size = {1, 1, 4};
    auto hit = physics.Raycast({0, 0, 0}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
}

// Stands in for a mesh renderer: reports a mesh box.
class FakeMesh : public Component, public BoundsSource {
public:
    std::optional<Bounds> LocalBounds() const override { return bounds; }
    std::optional<Bounds> bounds;
};

TEST_F(PhysicsFixture, ColliderAddedAtRunTimeFitsTheMeshBounds) {
    GameObject* object = Object("Desk", {0, 0, 5});
    // The bounds must be there before the collider is added, since the collider takes its size
    // from them at that moment.
    object->AddComponent<FakeMesh>()->bounds = Bounds{{0, 0.5f, 0}, {2, 1, 4}};
    auto* box = object->AddComponent<BoxCollider>();
    EXPECT_EQ(box->size, glm::vec3(2, 1, 4));
    EXPECT_EQ(box->center, glm::vec3(0, 0.5f, 0));
    // The fitted box spans y from 0 to 1, so a ray at 0.9 hits it and one at 1.1 passes above. Its
    // depth of 4 puts the front at z = 3.
    auto hit = physics.Raycast({0, 0.9f, 0}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    EXPECT_EQ(HitName({0, 1.1f, 0}, kForward), "none");

    auto* sphere = Object("Ball", {0, 0, 0})->AddComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius, 0.5f);  // no mesh: the unit size

    GameObject* bare = Object("Bare", {0, 0, 0});
    EXPECT_EQ(bare->AddComponent<BoxCollider>()->size, glm::vec3(1.0f));

    // An authored size is kept.
    GameObject* sized = Object("Sized", {0, 0, 0});
    sized->AddComponent<FakeMesh>()->bounds = Bounds{{0, 0, 0}, {2, 2, 2}};
    // While the object is inactive the size can be written before the collider first becomes
    // active. It differs from the mesh size of 2, so a fit on activation that overwrote it would
    // be noticed.
    sized->SetActive(false);
    auto* authored = sized->AddComponent<BoxCollider>();
    authored->size = {3, 3, 3};
    sized->SetActive(true);
    EXPECT_EQ(authored->size, glm::vec3(3.0f));
}

TEST_F(PhysicsFixture, DestroyedColliderLeavesTheWorldAtTheEndOfTheFrame) {
    Box("Far", {0, 0, 10});
    GameObject* near = Box("Near", {0, 0, 5});
    ASSERT_EQ(physics.colliderCount(), 2u);
    near->Destroy();
    world.FlushDestroyed();
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Far");

    GameObject* other = Box("Other", {0, 0, 5});
    // Here just the component is destroyed and its object stays, yet the collider must leave the
    // world in the same way.
    GameObject::Destroy(other->GetComponent<BoxCollider>());
    world.FlushDestroyed();
    EXPECT_EQ(HitName({0, 0, 0}, kForward), "Far");
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(PhysicsFixture, CollidersThatDidNotMoveAreNotSyncedAgain) {
    // The boxes stand 25 to a row and 2 units apart, so these unit boxes do not touch.
    for (int i = 0; i < 500; ++i)
        Box("Box" + std::to_string(i), {float(i % 25) * 2, 0, float(i / 25) * 2 + 5});
    // This frame takes in the new colliders, so the step after it should find nothing left to
    // sync.
    Frame();
    // A whole fixed step is passed so that a physics step is sure to run; the sync count of 0
    // would prove little otherwise.
    physics.Step(PhysicsWorld::kFixedTimeStep);
    EXPECT_EQ(physics.lastSyncCount(), 0u);
    EXPECT_EQ(physics.lastStepCount(), 1);

    scene().Find("/Box7")->transform().SetPosition({100, 0, 0});
    physics.Step(PhysicsWorld::kFixedTimeStep);
    // One box out of 500 moved, so one sync is expected, not a pass over the whole scene.
    EXPECT_EQ(physics.lastSyncCount(), 1u);
    EXPECT_EQ(HitName({100, 0, -5}, kForward), "Box7");
}

// Written without the fixture, whose SetUp installs physics before a test can create its
// colliders.
TEST(PhysicsInstall, APhysicsWorldInstalledLateTakesInTheCollidersAlreadyThere) {
    Log::SetEcho(false);
    World other;
    other.MakeCurrent();
    other.scenes.InstallScene(std::make_unique<Scene>("Late"));
    GameObject* box = other.scenes.activeScene()->CreateObject("Box");
    box->transform().SetPosition({0, 0, 5});
    box->AddComponent<BoxCollider>();
    GameObject* hidden = other.scenes.activeScene()->CreateObject("Hidden");
    hidden->AddComponent<BoxCollider>();
    hidden->SetActive(false);

    // Declared after the world it is installed on, so it is destroyed before that world.
    PhysicsWorld late;
    late.Install(other);
    EXPECT_EQ(PhysicsWorld::Current(), &late);
    // The hidden object's collider is left out of the count because its object is inactive at the
    // time of the install.
    EXPECT_EQ(late.colliderCount(), 1u);
    auto hit = late.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, box);
}

}  // namespace
}  // namespace physics_test
