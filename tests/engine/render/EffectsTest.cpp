/*
 * Checks visual effects as plain data, with no window: dissolve amounts, line points and colours,
 * lightning bolts, light colour and the lists gathered for drawing. Most tests build objects in
 * the fixture's scene, set component fields, advance time with Frame() or Frames(), and read the
 * components back. RenderFrame::Collect is called on the same world to see which components would
 * be drawn at that moment. The bolt tests share a fixture with two end objects and a bolt between
 * them. Where a test reads a value before stepping a frame, it requires the setter itself to have
 * done the work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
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
    // The fallback of -1 comes back only if the property was never written. Reading 0 therefore
    // proves that adding Dissolve already pushed its starting amount into the material, before a
    // frame has run.
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty, -1.0f), 0.0f);

    dissolve->SetAmount(0.4f);
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty), 0.4f);
    EXPECT_FLOAT_EQ(inner->material.GetFloat(Dissolve::AmountProperty), 0.4f);
    EXPECT_EQ(inner->material.GetColor(Dissolve::EdgeColorProperty), dissolve->edgeColor);

    // Amounts are clamped to 1 at the top, so an overshooting tween ends fully dissolved.
    dissolve->SetAmount(3.0f);
    EXPECT_FLOAT_EQ(frame->material.GetFloat(Dissolve::AmountProperty), 1.0f);

    // A tween writing the field directly reaches the renderers by the end of the frame.
    Frame();
    dissolve->amount = 0.75f;
    Frame();
    // The panel is still inactive, so the new value can only have come from the Dissolve on the
    // door; nothing on the panel itself has to run.
    EXPECT_FLOAT_EQ(inner->material.GetFloat(Dissolve::AmountProperty), 0.75f);
}

TEST_F(EffectsTest, ALocalLineFollowsItsObjectAndAWorldLineStaysPut) {
    GameObject* rope = scene().CreateObject("Rope");
    rope->transform().SetPosition({1, 2, 3});
    auto* line = rope->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    // World space is the default: the points come back as given although the object stands at (1,
    // 2, 3).
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(0, 1, 0));
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPoints()[0], glm::vec3(1, 2, 3));
    // In local space the object's position is added: (0, 1, 0) + (1, 2, 3) = (1, 3, 3).
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(1, 3, 3));
}

TEST_F(EffectsTest, ALineRunsFromItsStartColourAndWidthToItsEndOnesByDistance) {
    auto* line = scene().CreateObject("Ray")->AddComponent<LineRenderer>();
    // The spacing is uneven on purpose. The pieces are 1 and 3 long, 4 in all, so the middle point
    // lies at 1/4 of the way; spreading by index would give 1/2.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 0.2f};
    line->startWidth = 0.1f;
    line->endWidth = 0.5f;
    const std::vector<float> along = line->Fractions();
    ASSERT_EQ(along.size(), 3u);
    EXPECT_FLOAT_EQ(along[1], 0.25f);
    EXPECT_FLOAT_EQ(along[2], 1.0f);
    // Width is interpolated linearly: 0.1 + 0.25 * (0.5 - 0.1) = 0.2.
    EXPECT_FLOAT_EQ(line->WidthAt(along[1]), 0.2f);
    const glm::vec4 quarter = line->ColorAt(0.25f);
    // Colour goes the same way, alpha included: red 1 + 0.25 * (0 - 1) = 0.75, alpha 1 + 0.25 *
    // (0.2 - 1) = 0.8.
    EXPECT_FLOAT_EQ(quarter.r, 0.75f);
    EXPECT_FLOAT_EQ(quarter.a, 0.8f);

    // A replaced material tints the line and its emission adds; the line's own colours stay.
    Material glow;
    glow.color = {0.5f, 1, 1, 0.5f};
    glow.emission = {0, 0.25f, 0, 1};
    line->SetMaterial(glow);
    // The start colour (1, 0, 0, 1) times the material's (0.5, 1, 1, 0.5) is (0.5, 0, 0, 0.5).
    // Emission then adds 0.25 to green. Its alpha of 1 must not be added, or the line would turn
    // opaque instead of staying at 0.5.
    const glm::vec4 tinted = line->ColorAt(0.0f);
    EXPECT_FLOAT_EQ(tinted.r, 0.5f);
    EXPECT_FLOAT_EQ(tinted.g, 0.25f);
    EXPECT_FLOAT_EQ(tinted.a, 0.5f);
    EXPECT_EQ(line->startColor, glm::vec4(1, 0, 0, 1));

    // Out of range writes are ignored; a line with no length spreads by index.
    line->SetPosition(7, {9, 9, 9});
    // Reading past the end gives a zero vector, and the write before it must not have lengthened
    // the line.
    EXPECT_EQ(line->GetPosition(7), glm::vec3(0));
    // Three equal points have a total length of 0, which distance fractions can't be divided by.
    // The fallback is index over last index, so the middle one gets 1/2.
    line->SetPositions({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
    EXPECT_FLOAT_EQ(line->Fractions()[1], 0.5f);
}

// Sets up a stopped bolt from the origin to (0, 0, 4) with six segments and a jitter of 0.3. Tests
// change the ends or the bolt's fields before or after Play(). The raw pointers are borrowed from
// the scene.
class LightningBoltTest : public test::RenderFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because scene() is used right after it.
        RenderFixture::SetUp();
        from = scene().CreateObject("From");
        to = scene().CreateObject("To");
        to->transform().SetPosition({0, 0, 4});
        bolt = scene().CreateObject("Bolt")->AddComponent<LightningBolt>();
        bolt->startObject = Ref<GameObject>(from);
        bolt->endObject = Ref<GameObject>(to);
        bolt->segments = 6;
        bolt->jitter = 0.3f;
    }
    // The largest distance of a joint from the straight line between the ends.
    float Spread() const {
        const glm::vec3 a = bolt->StartPoint(), b = bolt->EndPoint();
        float most = 0.0f;
        for (const glm::vec3& p : bolt->points()) {
            // The two ends must differ, since a zero vector has no direction to normalize.
            const glm::vec3 d = glm::normalize(b - a);
            // Subtracting the part of p - a that runs along d leaves the sideways part. With a at
            // the origin, d = (0, 0, 1) and p = (0.3, 0, 2), the dot product is 2, the rest is
            // (0.3, 0, 0) and the distance 0.3.
            most = std::max(most, glm::length((p - a) - d * glm::dot(p - a, d)));
        }
        return most;
    }
    GameObject* from = nullptr;
    GameObject* to = nullptr;
    LightningBolt* bolt = nullptr;
};

TEST_F(LightningBoltTest, FollowsItsEndObjectsEveryFrameWhilePlaying) {
    // A frame passes first to show that the bolt doesn't start by itself with the default
    // settings.
    Frame();
    EXPECT_FALSE(bolt->isPlaying());
    EXPECT_TRUE(bolt->points().empty());
    EXPECT_TRUE(RenderFrame::Collect(world).bolts.empty());

    bolt->Play();
    // Play() builds the points at once, without waiting for a frame. Six segments have seven
    // joints.
    ASSERT_EQ(bolt->points().size(), 7u);
    EXPECT_EQ(bolt->points().front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(bolt->points().back(), glm::vec3(0, 0, 4));
    EXPECT_GT(Spread(), 0.0f);
    // The limit is the diagonal of 0.3 on each of two axes across the line, about 0.424, with a
    // little room for rounding.
    EXPECT_LE(Spread(), 0.3f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_EQ(RenderFrame::Collect(world).bolts.size(), 1u);

    // Both ends move while the bolt plays, and one frame is enough for the joints to follow.
    from->transform().SetPosition({1, 2, 0});
    to->transform().SetPosition({-3, 2, 1});
    Frame();
    EXPECT_EQ(bolt->points().front(), glm::vec3(1, 2, 0));
    EXPECT_EQ(bolt->points().back(), glm::vec3(-3, 2, 1));
    EXPECT_LE(Spread(), 0.3f * std::sqrt(2.0f) + 1e-4f);

    bolt->Stop();
    Frame();
    EXPECT_TRUE(bolt->points().empty());
    EXPECT_TRUE(RenderFrame::Collect(world).bolts.empty());
}

TEST_F(LightningBoltTest, TheStaticTypeKeepsItsShapeAndTheDynamicOneRerollsIt) {
    bolt->Play();
    const int rolled = bolt->shapeCount();
    // A copy is kept, so later changes to the bolt's points can't alter what they are compared
    // with.
    const std::vector<glm::vec3> first = bolt->points();
    Frames(10);
    EXPECT_EQ(bolt->shapeCount(), rolled);
    EXPECT_EQ(bolt->points(), first);

    bolt->SetDynamic(true);
    bolt->refreshInterval = 0.05f;
    Frames(12);  // 0.2 s: a new shape every third frame
    // Twelve frames hold four intervals of three frames each. Asking for only three new shapes
    // leaves room for rounding when the frame times are summed.
    EXPECT_GE(bolt->shapeCount(), rolled + 3);
    EXPECT_NE(bolt->points(), first);
    // Only the joints between the ends are rerolled; the ends stay pinned to their objects.
    EXPECT_EQ(bolt->points().front(), first.front());
    EXPECT_EQ(bolt->points().back(), first.back());
}

TEST_F(LightningBoltTest, WithoutEndObjectsItRunsBetweenItsOwnLocalPoints) {
    bolt->startObject = {};
    bolt->endObject = {};
    bolt->gameObject().transform().SetPosition({0, 1, 0});
    bolt->start = {0, 0, 0};
    bolt->end = {2, 0, 0};
    // Setting this after AddComponent still works: it takes effect by the end of the first frame,
    // with no call to Play().
    bolt->playOnAwake = true;
    Frame();
    ASSERT_TRUE(bolt->isPlaying());
    // The local end (2, 0, 0) is moved by the bolt object's position (0, 1, 0).
    EXPECT_EQ(bolt->points().back(), glm::vec3(2, 1, 0));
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
    // Below daylight red leads and blue trails; above it the order of the two turns round.
    EXPECT_GT(sky.b, sky.r);

    Light light;
    light.color = {1, 1, 1, 1};
    light.intensity = 2.0f;
    EXPECT_EQ(light.EffectiveColor(), glm::vec3(2));
    light.useColorTemperature = true;
    light.colorTemperature = 1900.0f;
    // With a white base colour, what remains is the temperature's tint times the intensity of 2.
    // The temperature had no influence until useColorTemperature was set.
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
    // Two ways of being off are covered: here the component is disabled on an active object, while
    // "Hidden" has an enabled renderer on an inactive object. Only the room's own renderer may be
    // counted.
    off->AddComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* hidden = scene().CreateObject("Hidden", room);
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    GameObject* far = scene().CreateObject("Far");
    // The camera with the greater depth is created first, so finding it second in the list proves
    // sorting by depth and not creation order.
    Camera* late = far->AddComponent<Camera>();
    late->depth = 5.0f;
    GameObject* eye = scene().CreateObject("Eye");
    Camera* main = eye->AddComponent<Camera>();
    main->isMain = true;
    GameObject* line = scene().CreateObject("Line");
    line->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}, {1, 0, 0}});

    // No frame is stepped before this, so collecting has to work from the components' present
    // state alone.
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

    // Disabling the component is enough to end its role as the active volume; its object stays
    // active.
    volume->SetEnabled(false);
    EXPECT_EQ(PostProcessVolume::Active(), nullptr);
}

TEST_F(EffectsTest, TheNullBackendDrawsNothingAndCountsFrames) {
    NullRenderBackend backend;
    // Rendering goes through the base interface, as a caller that doesn't know the backend would
    // do it; the count is read from the concrete type.
    RenderBackend& renderer = backend;
    for (int i = 0; i < 3; ++i) renderer.Render(world);
    EXPECT_EQ(backend.frameCount(), 3u);
}

}  // namespace
