#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

using EffectsTest = test::RenderFixture;

TEST_F(EffectsTest, DissolveWritesItsAmountToEveryRendererOfTheObjectAndItsChildren) {
    GameObject* door = scene().CreateObject("GhostDoor");
    auto* frame = door->AddComponent<MeshRenderer>();
    GameObject* panel = scene().CreateObject("Panel", door);
    auto* inner = panel->AddComponent<MeshRenderer>();
    panel->SetActive(false);  // an inactive part dissolves along with the rest
    auto* dissolve = door->AddComponent<Dissolve>();
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty, -1.0f), 0.0f);

    dissolve->SetAmount(0.4f);
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty), 0.4f);
    EXPECT_FLOAT_EQ(inner->material.GetFloat(Dissolve::AmountProperty), 0.4f);
    EXPECT_EQ(inner->material.GetColor(Dissolve::EdgeColorProperty), dissolve->edgeColor);

    dissolve->SetAmount(3.0f);
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty), 1.0f);

    // A tween writing the field directly reaches the renderers by the end of the frame.
    Frame();
    dissolve->amount = 0.75f;
    Frame();
    EXPECT_FLOAT_EQ(inner->material.GetFloat(Dissolve::AmountProperty), 0.75f);
}

TEST_F(EffectsTest, ALocalLineFollowsItsObjectAndAWorldLineStaysPut) {
    GameObject* rope = scene().CreateObject("Rope");
    rope->transform().SetPosition({1, 2, 3});
    auto* line = rope->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(0, 1, 0));
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPoints()[0], glm::vec3(1, 2, 3));
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(1, 3, 3));
}

TEST(Light, ColourTemperatureTintsTheLightWarmBelowDaylightAndCoolAbove) {
    const glm::vec3 daylight = Light::ColorFromTemperature(6600.0f);
    EXPECT_NEAR(daylight.r, 1.0f, 0.02f);
    EXPECT_NEAR(daylight.g, 1.0f, 0.05f);
    EXPECT_NEAR(daylight.b, 1.0f, 0.05f);
    const glm::vec3 candle = Light::ColorFromTemperature(1900.0f);
    EXPECT_GT(candle.r, candle.g);
    EXPECT_GT(candle.g, candle.b);
    const glm::vec3 sky = Light::ColorFromTemperature(12000.0f);
    EXPECT_GT(sky.b, sky.r);

    Light light;
    light.color = {1, 1, 1, 1};
    light.intensity = 2.0f;
    EXPECT_EQ(light.EffectiveColor(), glm::vec3(2));
    light.useColorTemperature = true;
    light.colorTemperature = 1900.0f;
    EXPECT_NEAR(light.EffectiveColor().b, 2.0f * candle.b, 1e-5f);
}

TEST_F(EffectsTest, AFrameGathersWhatIsEnabledOnActiveObjects) {
    GameObject* room = scene().CreateObject("Room");
    room->AddComponent<MeshRenderer>();
    room->AddComponent<Light>();
    room->AddComponent<RenderSettings>()->ambientLight = {0.5f, 0.5f, 0.5f, 1};
    auto* volume = room->AddComponent<PostProcessVolume>();
    volume->bloom.intensity = 20.0f;
    GameObject* off = scene().CreateObject("Off");
    off->AddComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* hidden = scene().CreateObject("Hidden", room);
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    GameObject* far = scene().CreateObject("Far");
    Camera* late = far->AddComponent<Camera>();
    late->depth = 5.0f;
    GameObject* eye = scene().CreateObject("Eye");
    Camera* main = eye->AddComponent<Camera>();
    main->isMain = true;
    GameObject* line = scene().CreateObject("Line");
    line->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}, {1, 0, 0}});

    const RenderFrame frame = RenderFrame::Collect(world);
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.lights.size(), 1u);
    EXPECT_EQ(frame.lines.size(), 1u);
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0], main);  // lower depth draws first
    EXPECT_EQ(frame.mainCamera, main);
    EXPECT_EQ(frame.volume, volume);
    EXPECT_EQ(PostProcessVolume::Active(), volume);
    EXPECT_EQ(frame.settings, RenderSettings::Active());
    ASSERT_NE(frame.settings, nullptr);
    EXPECT_EQ(frame.settings->ambientLight, glm::vec4(0.5f, 0.5f, 0.5f, 1));

    volume->SetEnabled(false);
    EXPECT_EQ(PostProcessVolume::Active(), nullptr);
}

TEST_F(EffectsTest, TheNullBackendDrawsNothingAndCountsFrames) {
    NullRenderBackend backend;
    RenderBackend& renderer = backend;
    for (int i = 0; i < 3; ++i) renderer.Render(world);
    EXPECT_EQ(backend.frameCount(), 3u);
}

}  // namespace
