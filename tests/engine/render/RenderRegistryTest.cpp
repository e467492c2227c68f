/*
 * Creates render components by registered name, feeds them JSON through the registry's field
 * setters, and checks the members, error messages and named calls that result. One fixture object
 * carries the components a test makes, and one LoadContext collects the errors and the references
 * still to be resolved. Data goes from Read to the setter found for each key, which writes the
 * member or records an error under the context's current place. A path to another object becomes a
 * pointer only in ResolveReferences, so a test that needs one resolves before it plays the
 * component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

class RenderRegistryTest : public test::RenderFixture {
protected:
    void SetUp() override {
        // The base must run first: it installs the scene in which Inactive creates the object. The
        // object stays switched off so that fields can be set before the components wake.
        RenderFixture::SetUp();
        RegisterRenderComponents();
        object = Inactive("Desk");
        // File and object path become the front of each error message, as in "scenes/Test.json:
        // /Desk: shape: ...".
        ctx.file = "scenes/Test.json";
        ctx.objectPath = "/Desk";
        ctx.self = object;
    }
    Component* Create(const std::string& type) {
        return object->AddComponent(ComponentRegistry::Instance().Create(type));
    }
    // Sets every field of `data` the way the scene loader does.
    bool Read(Component& component, const std::string& type, const Json& data) {
        // The type must be registered, because the result is used without a check.
        const ComponentType* info = ComponentRegistry::Instance().Find(type);
        bool ok = true;
        for (const auto& [field, value] : data.items()) {
            // Set before the lookup, so an unknown key is also reported under its own name.
            ctx.field = field;
            auto it = info->fields.find(field);
            if (it == info->fields.end()) {
                ctx.Error("unknown field");
                ok = false;
                continue;
            }
            // The setter stands left of && so that it runs even after an earlier failure. With the
            // operands swapped, the first bad field would stop the rest from being read and
            // reported.
            ok = it->second(component, value, ctx) && ok;
        }
        return ok;
    }
    GameObject* object = nullptr;
    LoadContext ctx;
};

TEST_F(RenderRegistryTest, EveryRenderComponentIsRegisteredByName) {
    for (const char* name : {"MeshRenderer", "Camera", "Light", "RenderSettings", "ParticleSystem",
                             "LineRenderer", "PostProcessVolume", "LightningBolt", "AsteroidBelt",
                             "MeshDistortion", "Dissolve", "RopeRenderer", "Halo", "WorldText"}) {
        // The component is not attached to an object; it is destroyed at the end of each pass.
        std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(name);
        EXPECT_NE(component, nullptr) << name;
    }
}

TEST_F(RenderRegistryTest, AMeshAndItsMaterialReadFromSceneData) {
    auto* renderer = static_cast<MeshRenderer*>(Create("MeshRenderer"));
    ASSERT_TRUE(Read(*renderer, "MeshRenderer",
                     Json::parse(R"({"shape": "box", "size": [1.2, 0.8, 0.6], "castShadows": false,
                                     "material": {"color": "#8a5a3b", "emission": [0.1, 0.2, 0.3, 1],
                                                  "vertexColor": true, "texture": "images/wood.png",
                                                  "floats": {"_DissolveAmount": 0.5},
                                                  "colors": {"_RimColor": "#ff0000"}}})")))
        << ctx.Errors()[0];
    EXPECT_EQ(renderer->shape(), PrimitiveShape::Box);
    EXPECT_EQ(renderer->size(), glm::vec3(1.2f, 0.8f, 0.6f));
    EXPECT_FALSE(renderer->castShadows);
    // Each hex pair is divided by 255: 8a is 138, so red is about 0.541, and 3b is 59, so blue is
    // about 0.231.
    EXPECT_NEAR(renderer->material.color.r, 0x8a / 255.0f, 1e-6f);
    EXPECT_NEAR(renderer->material.color.b, 0x3b / 255.0f, 1e-6f);
    // Six hex digits carry no alpha pair, and the colour then counts as opaque.
    EXPECT_FLOAT_EQ(renderer->material.alpha(), 1.0f);
    EXPECT_EQ(renderer->material.emission, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_TRUE(renderer->material.vertexColor);
    EXPECT_EQ(renderer->material.texture, "images/wood.png");
    EXPECT_FLOAT_EQ(renderer->material.GetFloat("_DissolveAmount"), 0.5f);
    EXPECT_EQ(renderer->material.GetColor("_RimColor"), glm::vec4(1, 0, 0, 1));

    auto* floor = static_cast<MeshRenderer*>(Create("MeshRenderer"));
    ASSERT_TRUE(Read(*floor, "MeshRenderer", Json::parse(R"({"shape": "plane"})")));
    // No size was given, so this is the plane's own extent: 10 by 10 and flat in y.
    EXPECT_EQ(floor->LocalBounds()->size, glm::vec3(10, 0, 10));
    auto* model = static_cast<MeshRenderer*>(Create("MeshRenderer"));
    ASSERT_TRUE(Read(*model, "MeshRenderer", Json::parse(R"({"model": "models/Clock.obj"})")));
    // The model key alone selects the Model shape; the data has no shape key.
    EXPECT_EQ(model->shape(), PrimitiveShape::Model);
}

TEST_F(RenderRegistryTest, WrongValuesAreReportedWithTheirPlace) {
    auto* renderer = static_cast<MeshRenderer*>(Create("MeshRenderer"));
    // Three mistakes on purpose: an unknown shape name, an unknown material key and a string where
    // a number belongs. Reading goes on after each, also inside the nested material, so all three
    // must be reported.
    EXPECT_FALSE(Read(
        *renderer, "MeshRenderer",
        Json::parse(R"({"shape": "cone", "material": {"colour": "#fff", "floats": {"_Glow": "hot"}}})")));
    const std::vector<std::string>& errors = ctx.Errors();
    ASSERT_EQ(errors.size(), 3u);
    auto mentions = [&errors](const std::string& text) {
        for (const std::string& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    // Nested keys are joined with dots below the field's name, as in material.floats._Glow.
    EXPECT_TRUE(mentions("scenes/Test.json: /Desk: shape: unknown value \"cone\""));
    EXPECT_TRUE(mentions("material.colour: unknown field"));
    EXPECT_TRUE(mentions("material.floats._Glow: expected a number"));
}

TEST_F(RenderRegistryTest, CameraParticlesBloomAndDissolveReadTheirFields) {
    auto* camera = static_cast<Camera*>(Create("Camera"));
    ASSERT_TRUE(
        Read(*camera, "Camera",
             Json::parse(R"({"fieldOfView": 35, "nearClipPlane": 0.1, "farClipPlane": 50, "main": true})")));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_TRUE(camera->isMain);

    auto* particles = static_cast<ParticleSystem*>(Create("ParticleSystem"));
    ASSERT_TRUE(
        Read(*particles, "ParticleSystem",
             Json::parse(R"({"playOnAwake": false, "emissionRate": 4, "burstCount": 2, "lifetime": 1.5,
                                     "startColor": "#00ff00", "simulationSpace": "world", "seed": 7})")));
    EXPECT_FALSE(particles->playOnAwake);
    EXPECT_EQ(particles->simulationSpace, SimulationSpace::World);
    EXPECT_EQ(particles->seed, 7u);
    // Activation wakes the particle system, which must stay idle because playOnAwake was read as
    // false.
    object->SetActive(true);
    EXPECT_FALSE(particles->isPlaying());
    ComponentRegistry::Instance().Call(*particles, "Play");
    EXPECT_TRUE(particles->isPlaying());
    // No frame has run since Play, so the emission rate of 4 has added nothing and only the burst
    // of 2 is there.
    EXPECT_EQ(particles->particleCount(), 2);

    auto* volume = static_cast<PostProcessVolume*>(Create("PostProcessVolume"));
    ASSERT_TRUE(Read(*volume, "PostProcessVolume",
                     Json::parse(R"({"bloom": {"enabled": true, "intensity": 3, "anamorphicRatio": 0}})")));
    EXPECT_FLOAT_EQ(volume->bloom.intensity, 3.0f);

    auto* renderer = static_cast<MeshRenderer*>(Create("MeshRenderer"));
    auto* dissolve = static_cast<Dissolve*>(Create("Dissolve"));
    // The amount arrives in the material of the MeshRenderer on the same object, which is where
    // the next line looks for it.
    ComponentRegistry::Instance().Call(*dissolve, "SetAmount", 0.3f);
    EXPECT_FLOAT_EQ(renderer->material.GetFloat(Dissolve::AmountProperty), 0.3f);
}

TEST_F(RenderRegistryTest, LinesAndBoltsReadTheirFieldsAndBoltsPlayByName) {
    auto* line = static_cast<LineRenderer*>(Create("LineRenderer"));
    ASSERT_TRUE(
        Read(*line, "LineRenderer",
             Json::parse(R"({"points": [[0, 0, 0], [0, 1, 0]], "useWorldSpace": false, "startWidth": 0.2,
                                     "endWidth": 0.05, "startColor": "#ff000080", "endColor": "#0000ff",
                                     "material": {"color": "#ffffff", "emission": [0.5, 0, 0, 1]}})")));
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
    // The last pair, 80, is 128, and 128 / 255 is about 0.502, hence the wide tolerance.
    EXPECT_NEAR(line->startColor.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(line->material.emission.r, 0.5f);

    GameObject* tip = scene().CreateObject("Tip");
    tip->transform().SetPosition({0, 0, 3});
    auto* bolt = static_cast<LightningBolt*>(Create("LightningBolt"));
    ASSERT_TRUE(Read(*bolt, "LightningBolt",
                     Json::parse(R"({"endObject": "/Tip", "animationType": "dynamic", "segments": 4})")));
    // Until this call "/Tip" is only a path in the context. It must come before Play, since the
    // bolt's last point is taken from the tip's position.
    ctx.ResolveReferences(
        [&tip](GameObject*, const std::string& path) { return path == "/Tip" ? tip : nullptr; });
    EXPECT_EQ(bolt->animationType, LightningAnimationType::Dynamic);
    object->SetActive(true);
    ComponentRegistry::Instance().Call(*bolt, "Play");
    // Four segments have five points, both ends included.
    ASSERT_EQ(bolt->points().size(), 5u);
    EXPECT_EQ(bolt->points().back(), glm::vec3(0, 0, 3));
    // The argument selects the type: false turns the Dynamic read from the data into Static.
    ComponentRegistry::Instance().Call(*bolt, "SetDynamic", false);
    EXPECT_EQ(bolt->animationType, LightningAnimationType::Static);
    ComponentRegistry::Instance().Call(*bolt, "Stop");
    EXPECT_FALSE(bolt->isPlaying());
}

}  // namespace
