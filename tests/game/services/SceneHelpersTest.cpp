/*
 * Attaches small scene components to objects in the fixture's scene, lets the harness run for a
 * frame or a second where a component works over time, and reads back transforms, active flags or
 * material colours. The light switch is driven by calling its pointer handler directly, so that
 * test needs no frames. The last test uses no scene: it registers the core components with the
 * process-wide registry and looks them up by name.
 */
#include <gtest/gtest.h>

#include "core/LookAtObject.h"
#include "core/LookAtPoint.h"
#include "core/RegisterCoreComponents.h"
#include "core/RotateMe.h"
#include "core/ShaderBatching.h"
#include "core/SoundEngine.h"
#include "core/ToggleLights.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

struct SceneHelpersTest : services_test::ServicesFixture {};

TEST_F(SceneHelpersTest, RotateMeTurnsThirtyDegreesASecondAboutItsOwnUp) {
    engine::GameObject* fan = scene->CreateObject("Fan");
    fan->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // tipped over: its up is world -x
    fan->AddComponent<game::RotateMe>();
    const glm::vec3 up = fan->transform().up();
    h.Wait(1.0f);
    // The roll about z leaves forward at world +z, so the angle to +z is the whole turn made in
    // one second. The tolerance of 0.6 degrees equals 0.02 seconds of turning at 30 degrees a
    // second, which leaves room for the wait ending on a frame boundary.
    EXPECT_NEAR(engine::AngleBetween(fan->transform().forward(), glm::vec3(0, 0, 1)), 30.0f, 0.6f);
    // This separates the object's own up from the world's. A 30 degree turn about world y would
    // swing the tipped up vector away from -x by a distance of about 0.52.
    EXPECT_NEAR(glm::distance(fan->transform().up(), up), 0.0f, 1e-4f);
}

TEST_F(SceneHelpersTest, LookAtObjectAndLookAtPointFaceTheirTargets) {
    engine::GameObject* target = scene->CreateObject("Target");
    target->transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* eye = scene->CreateObject("Eye");
    eye->AddComponent<game::LookAtObject>()->lookAtPoint = target;
    engine::GameObject* child = scene->CreateObject("Child", target);
    child->transform().SetPosition({10.0f, 0.0f, 5.0f});
    auto* point = child->AddComponent<game::LookAtPoint>();
    h.Frames(1);
    EXPECT_NEAR(glm::distance(eye->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    // The test never assigns this point. After one frame it holds the position of the parent, and
    // from (10, 0, 5) that lies straight along -z.
    EXPECT_EQ(point->lookAtPoint, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::distance(child->transform().forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
}

TEST_F(SceneHelpersTest, ToggleLightsFlipsTheLightsOnEachPress) {
    engine::GameObject* lights = scene->CreateObject("Lights");
    // The switch sits on its own object, apart from the lights it turns off, so deactivating them
    // does not deactivate the switch.
    auto* toggle = Make<game::ToggleLights>("Switch");
    toggle->lights = lights;
    EXPECT_TRUE(toggle->HandlesPointer());
    toggle->OnPointerDown({});
    EXPECT_FALSE(lights->activeSelf());
    toggle->OnPointerDown({});
    EXPECT_TRUE(lights->activeSelf());
}

TEST_F(SceneHelpersTest, ShaderBatchingColoursTheMeshWhenCreated) {
    engine::GameObject* box = scene->CreateObject("Box");
    auto* renderer = box->AddComponent<engine::MeshRenderer>();
    renderer->material.color = {1.0f, 1.0f, 1.0f, 1.0f};
    auto* batching = box->AddComponent<game::ShaderBatching>();
    // The red is the component's own default and is there as soon as it is added. The renderer is
    // checked only after a frame, and its white start makes the change visible.
    EXPECT_EQ(batching->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    h.Frames(1);
    EXPECT_EQ(renderer->material.color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(RegisterCoreComponents, SceneFilesCanHoldTheCoreComponents) {
    game::RegisterCoreComponents();
    game::RegisterCoreComponents();  // twice is harmless
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    struct Case {
        const char* type;
        const char* field;
    };
    // Types and fields are matched as strings, so odd spellings such as SoundEffectsPlaylyst have
    // to agree with the registered name exactly.
    for (const Case c :
         {Case{"SoundEngine", "SoundEffectsPlaylyst"}, Case{"SoundEngine", "mainMenuController"},
          Case{"Quality", "conclusiveThreshold"}, Case{"LookAtObject", "lookAtPoint"},
          Case{"LookAtPoint", "lookAtPoint"}, Case{"RotateMe", "enabled"}, Case{"ToggleLights", "lights"},
          Case{"ShaderBatching", "color"}}) {
        const engine::ComponentType* type = registry.Find(c.type);
        // An assertion that ends the test, because the next check dereferences the pointer.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_TRUE(type->HasField(c.field)) << c.type << "." << c.field;
    }
    auto sound = registry.Create("SoundEngine");
    // The cast shows that the name creates the game's own class, not merely some component.
    ASSERT_NE(dynamic_cast<game::SoundEngine*>(sound.get()), nullptr);
    EXPECT_TRUE(engine::RecordInfo<game::OrbitSettings>::Registered());
    EXPECT_TRUE(engine::RecordInfo<game::CameraTarget>::Registered());
}

}  // namespace
