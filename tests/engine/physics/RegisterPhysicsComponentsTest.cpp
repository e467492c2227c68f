/*
 * Checks that scene data can reach the physics components through the registry. One registration
 * call fills the shared registry, after which components are created by name and their fields are
 * written by looking up a setter by key and passing it the component, a JSON value and the load
 * context. A cast to the concrete type then shows what was stored, and refused values collect as
 * errors in the one context used throughout.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace physics_test {
namespace {

using namespace engine;

TEST(PhysicsRegistry, SceneDataSetsColliderAndBodyFields) {
    RegisterPhysicsComponents();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    LoadContext ctx;
    ctx.file = "scenes/Test.json";

    auto box = registry.Create("BoxCollider");
    ASSERT_TRUE(box);
    const ComponentType* boxType = registry.Find("BoxCollider");
    EXPECT_TRUE(boxType->fields.at("size")(*box, Json::parse("[1, 2, 3]"), ctx));
    EXPECT_TRUE(boxType->fields.at("isTrigger")(*box, Json(true), ctx));
    EXPECT_EQ(static_cast<BoxCollider&>(*box).size, glm::vec3(1, 2, 3));
    EXPECT_TRUE(static_cast<BoxCollider&>(*box).isTrigger);

    auto capsule = registry.Create("CapsuleCollider");
    const ComponentType* capsuleType = registry.Find("CapsuleCollider");
    EXPECT_TRUE(capsuleType->fields.at("direction")(*capsule, Json(2), ctx));
    EXPECT_EQ(static_cast<CapsuleCollider&>(*capsule).direction, 2);
    // These are checked by name only; no value is written through them.
    for (const char* field : {"center", "radius", "height"})
        EXPECT_TRUE(capsuleType->HasField(field)) << field;
    EXPECT_TRUE(registry.Find("SphereCollider")->HasField("radius"));
    EXPECT_TRUE(registry.Find("MeshCollider")->HasField("center"));

    auto body = registry.Create("Rigidbody");
    const ComponentType* bodyType = registry.Find("Rigidbody");
    EXPECT_TRUE(bodyType->fields.at("isKinematic")(*body, Json(true), ctx));
    EXPECT_TRUE(bodyType->fields.at("mass")(*body, Json(2.5), ctx));
    // A string is no boolean, so the setter returns false and adds the single error counted at the
    // end.
    EXPECT_FALSE(bodyType->fields.at("useGravity")(*body, Json("yes"), ctx));
    EXPECT_TRUE(static_cast<Rigidbody&>(*body).isKinematic);
    EXPECT_FLOAT_EQ(static_cast<Rigidbody&>(*body).mass, 2.5f);
    for (const char* field : {"drag", "angularDrag"}) EXPECT_TRUE(bodyType->HasField(field)) << field;
    EXPECT_EQ(ctx.Errors().size(), 1u);
}

}  // namespace
}  // namespace physics_test
