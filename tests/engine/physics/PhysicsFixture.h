/*
 * Gives each physics test a new World with one scene and a PhysicsWorld attached to it. Object and
 * Box fill the scene, Frame and Run move time forward, and HitName reduces a raycast to a name
 * that is easy to compare. A fixture that overrides SetUp must call this one before it uses those
 * helpers, as scene() dereferences the active scene.
 */
#pragma once
// A live scene with a physics world installed, and helpers to build and step it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace physics_test {

using namespace engine;

// Writes the trigger notices its object receives, as "enter Name" / "exit Name".
class TriggerProbe : public Component {
public:
    // Names are stored instead of pointers, so a notice can still be read after the other object
    // has been destroyed.
    void OnTriggerEnter(Collider& other) override { notices.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { notices.push_back("exit " + other.gameObject().name()); }
    std::vector<std::string> notices;
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The log is shared between tests, so messages left by an earlier one are dropped here.
        Log::Clear();
        world.MakeCurrent();
        world.scenes.InstallScene(std::make_unique<Scene>("T"));
        physics.Install(world);
    }

    Scene& scene() { return *world.scenes.activeScene(); }

    GameObject* Object(const std::string& name, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject* object = scene().CreateObject(name, parent);
        object->transform().SetPosition(position);
        return object;
    }

    GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        GameObject* object = Object(name, position);
        // Adding the collider may already have fitted a size, so the requested one is written
        // afterwards.
        object->AddComponent<BoxCollider>()->size = size;
        return object;
    }

    // One headless frame in the engine's phase order.
    void Frame(float dt = 1.0f / 60.0f) {
        // Time advances first because the physics step reads deltaTime from it. Destroyed objects
        // are flushed last, so they stay in place until the phases before it have run.
        world.time.Advance(dt);
        world.RunStarts();
        physics.Step(world.time.deltaTime);
        world.RunUpdates();
        world.RunDelayedActions();
        world.RunLateUpdates();
        world.FlushDestroyed();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so Run(0.1f) gives 6 frames even if the product
        // comes out slightly below 6.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    std::string HitName(glm::vec3 origin, glm::vec3 direction,
                        float maxDistance = PhysicsWorld::kMaxRayLength,
                        uint32_t mask = PhysicsWorld::kAllLayers, bool triggers = false) {
        auto hit = physics.Raycast(origin, direction, maxDistance, mask, triggers);
        // A miss gives "none", so no test object should carry that name.
        return hit ? hit->gameObject->name() : std::string("none");
    }

    World world;
    PhysicsWorld physics;  // declared after the world, so it goes first
};

}  // namespace physics_test
