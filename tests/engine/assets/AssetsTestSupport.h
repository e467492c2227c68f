/*
 * Gives the asset tests a fixture with a current world and a reader for the fixtures folder, along
 * with component types that authored data can name. RegisterTestComponents ties type and field
 * names to these types in the process-wide registry, and the fixture calls it before each test.
 * Probe counts its own life-cycle calls, so a test can tell whether and when a component was
 * loaded or woken.
 */
#pragma once
// Component types of the asset tests: a probe with one field of every kind, and plain
// stand-ins for the shorthand types when the real ones are not registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace assetstest {

enum class Reaction { None, OpenView, Collect };

struct Pose {
    glm::vec3 eye{0};
    float fov = 30;
};

class Probe : public engine::Component {
public:
    int id = 0;
    float speed = 1;
    std::string label;
    glm::vec4 tint{1};
    Reaction reaction = Reaction::None;
    Pose pose;
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::GameObject>> listeners;
    engine::Ref<Probe> buddy;
    engine::Ref<Probe> firstBuddy;

    int loadedCalls = 0;
    // Recorded inside OnLoaded, so it tells whether the reference already resolved at that moment,
    // not whether it does later.
    bool targetSetWhenLoaded = false;
    int awakeCalls = 0;
    // Shared by all probes, SpecialProbe included, and not reset by the fixture, so it carries
    // over from test to test. Compare it with a value taken beforehand.
    static inline int everLoaded = 0;

    void OnLoaded() override {
        ++loadedCalls;
        ++everLoaded;
        targetSetWhenLoaded = target.Get() != nullptr;
    }
    void Awake() override { ++awakeCalls; }
};

// Adds nothing of its own; it is there to be registered as a type that takes over the fields of
// its base.
class SpecialProbe : public Probe {};

struct StandInMaterial {
    glm::vec4 color{1};
};
class StandInRenderer : public engine::Component {
public:
    std::string shape;
    glm::vec3 size{1};
    StandInMaterial material;
};
// Serves as both the box and the sphere collider, hence a size and a radius together.
class StandInCollider : public engine::Component {
public:
    float radius = 0;
    glm::vec3 size{1};
};
class StandInBody : public engine::Component {
public:
    float mass = 1;
};
class StandInLight : public engine::Component {
public:
    std::string type;  // a field named like the component entry's own key
};

inline void RegisterTestComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The registry outlives a single test while this runs before each one. "Probe" being known
    // means an earlier call has done all the work below.
    if (registry.Find("Probe")) return;
    engine::RegisterEnum<Reaction>(
        {{"None", Reaction::None}, {"OpenView", Reaction::OpenView}, {"Collect", Reaction::Collect}});
    engine::RegisterRecord<Pose>().Field("eye", &Pose::eye).Field("fov", &Pose::fov);
    registry.Register<Probe>("Probe")
        .Field("id", &Probe::id)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("tint", &Probe::tint)
        .Field("reaction", &Probe::reaction)
        .Field("pose", &Probe::pose)
        .Field("target", &Probe::target)
        .Field("listeners", &Probe::listeners)
        .Field("buddy", &Probe::buddy)
        .Field("firstBuddy", &Probe::firstBuddy);
    // Inherit looks up its base by registered name, so Probe comes first.
    registry.Register<SpecialProbe>("SpecialProbe").Inherit("Probe");

    // The real renderer, colliders and body belong to other modules; stand in only where absent.
    if (!registry.Find("MeshRenderer")) {
        engine::RegisterRecord<StandInMaterial>().Field("color", &StandInMaterial::color);
        registry.Register<StandInRenderer>("MeshRenderer")
            .Field("shape", &StandInRenderer::shape)
            .Field("size", &StandInRenderer::size)
            .Field("material", &StandInRenderer::material);
    }
    for (const char* name : {"BoxCollider", "SphereCollider"})
        if (!registry.Find(name))
            registry.Register<StandInCollider>(name)
                .Field("radius", &StandInCollider::radius)
                .Field("size", &StandInCollider::size);
    if (!registry.Find("Rigidbody"))
        registry.Register<StandInBody>("Rigidbody").Field("mass", &StandInBody::mass);
    if (!registry.Find("Light")) registry.Register<StandInLight>("Light").Field("type", &StandInLight::type);
}

inline std::string FixtureRoot() { return std::string(HALVIK_TEST_DIR) + "/fixtures"; }

class AssetsTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before loading anything: it registers the
    // component types that scenes name and makes the world current.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        RegisterTestComponents();
        world.MakeCurrent();
    }
    engine::World world;
    engine::Resources resources{FixtureRoot()};
};

}  // namespace assetstest
