// Lights, materials, fog, sky, halos, text in the room and cameras drawing into textures, as
// data: what the window renderer reads each frame, kept and observable headless.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

using LightingTest = test::RenderFixture;

// The lamp stands at the origin, so each test point is also its offset from the light. One light
// is reused, with only its type changed from case to case.
TEST_F(LightingTest, PointAndSpotLightsFadeOutAtTheirRangeAndTheSpotAtItsConeEdge) {
    GameObject* lamp = scene().CreateObject("Lamp");
    auto* light = lamp->AddComponent<Light>();
    light->range = 4.0f;
    light->spotAngle = 60.0f;
    struct Case {
        LightType type;
        glm::vec3 point;
        // Both limits are inclusive. Where they are equal, the result has to match exactly, so
        // darkness means a true 0 and not a small remainder.
        float lowest, highest;
    };
    // The spot shines along +z; 30 degrees is the edge of its 60 degree cone.
    const float inside = std::tan(glm::radians(10.0f)) * 2.0f;
    // At a depth of 2, an angle off the axis gives a sideways offset of tan(angle) * 2. That is
    // about 0.35 for 10 degrees, well within the 30 degree edge, and about 1.40 for 35 degrees,
    // just beyond it.
    const float outside = std::tan(glm::radians(35.0f)) * 2.0f;
    // A directional light ignores distance. A point light at half its range gives 0.5625 / 7.25,
    // about 0.0776, and reaches 0 exactly at the range of 4. The spot follows the same falloff on
    // its axis; 10 degrees off, the point is slightly farther away, so the lower limit is looser.
    // Behind the spot there is no light.
    for (const Case& c :
         {Case{LightType::Directional, {0, 0, 100}, 1.0f, 1.0f},
          Case{LightType::Point, {0, 0, 0.01f}, 0.99f, 1.0f},
          Case{LightType::Point, {0, 2, 0}, 0.0775f, 0.0777f},  // (1 - (1/2)^2)^2 / (1 + 25 (1/2)^2)
          Case{LightType::Point, {0, -4, 0}, 0.0f, 0.0f}, Case{LightType::Point, {5, 0, 0}, 0.0f, 0.0f},
          Case{LightType::Spot, {0, 0, 2}, 0.0775f, 0.0777f},
          Case{LightType::Spot, {inside, 0, 2}, 0.06f, 0.0777f},
          Case{LightType::Spot, {outside, 0, 2}, 0.0f, 0.0f},
          Case{LightType::Spot, {0, 0, -2}, 0.0f, 0.0f}}) {
        light->type = c.type;
        const float reach = light->ReachAt(c.point);
        // The type and point are added to the message because the cases share these two lines, and
        // a bare failure wouldn't tell which one broke.
        EXPECT_GE(reach, c.lowest) << static_cast<int>(c.type) << " at " << c.point.x << "," << c.point.y
                                   << "," << c.point.z;
        EXPECT_LE(reach, c.highest) << static_cast<int>(c.type) << " at " << c.point.x << "," << c.point.y
                                    << "," << c.point.z;
    }
    // A longer reach (a tween of the range) lights what was dark.
    light->type = LightType::Point;
    EXPECT_EQ(light->ReachAt({5, 0, 0}), 0.0f);
    // With a range of 6 the falloff at distance 5 is (1 - 25/36)^2 / (1 + 25 * 25/36), about
    // 0.005: faint, but above 0. The range is read at the call, with no frame needed in between.
    light->range = 6.0f;
    EXPECT_GT(light->ReachAt({5, 0, 0}), 0.0f);
}

TEST(MaterialProperties, NamedColoursTexturesAndOffsetsReachTheirFields) {
    Material m;
    m.color = {1, 0.5f, 0.5f, 1};
    // Colours are written through the constants and read back by their literal names, which ties
    // the two together. Renaming a constant's value would break scenes that use the literal name.
    m.SetColor(Material::SpecColorProperty, {1, 1, 1, 1});
    m.SetColor(Material::RimColorProperty, {0, 1, 0, 1});
    EXPECT_TRUE(m.HasColor("_SpecColor"));
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(0, 1, 0, 1));
    // Specular and rim colours have no say in transparency; the surface alpha is still 1 here.
    EXPECT_FALSE(m.transparent());

    // "_MainColor" tints the surface and its alpha fades it.
    m.SetColor(Material::MainColorProperty, {0.5f, 1, 1, 0.25f});
    // The base colour and the tint are multiplied per channel: (1, 0.5, 0.5, 1) * (0.5, 1, 1,
    // 0.25) = (0.5, 0.5, 0.5, 0.25).
    EXPECT_EQ(m.SurfaceColor(), glm::vec4(0.5f, 0.5f, 0.5f, 0.25f));
    // Transparency has to look at the combined alpha, since the base colour's own alpha is still
    // 1.
    EXPECT_TRUE(m.transparent());
    EXPECT_EQ(m.color, glm::vec4(1, 0.5f, 0.5f, 1)) << "the base colour is left alone";

    // The main texture and the emission map have fields of their own, and their names must reach
    // those fields. The bump map is checked through its name only.
    m.SetTexture("_MainTex", "images/Rope");
    m.SetTexture("_EmissionMap", "Monitor");
    m.SetTexture("_BumpMap", "images/RopeBumps");
    EXPECT_EQ(m.texture, "images/Rope");
    EXPECT_EQ(m.emissionMap, "Monitor");
    EXPECT_EQ(m.GetTexture("_BumpMap"), "images/RopeBumps");
    EXPECT_EQ(m.GetTexture("_DetailTex"), "");

    // An untouched texture has offset 0 and scale 1, which leave its coordinates as they are.
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    m.SetTextureOffset("_MainTex", {-3.0f, 0.0f});
    m.SetTextureScale("_MainTex", {4.0f, 1.0f});
    m.SetTextureOffset("_BumpMap", {-3.0f, 0.0f});
    EXPECT_EQ(m.textureOffset, glm::vec2(-3.0f, 0.0f));
    EXPECT_EQ(m.textureTiling, glm::vec2(4.0f, 1.0f));
    EXPECT_EQ(m.GetTextureOffset("_BumpMap"), glm::vec2(-3.0f, 0.0f));
    // The bump map's placement is separate from the main texture's. Its scale was never set, so it
    // reads 1 and doesn't borrow the 4 given to "_MainTex".
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), glm::vec2(1.0f));
}

TEST(FogVisibility, NoFogShowsEverythingAndDenseFogHidesTheDistance) {
    Fog fog;
    // Fog is off by default, and then the answer is exactly 1 whatever the distance.
    EXPECT_EQ(fog.Visibility(1000.0f), 1.0f);
    fog.enabled = true;
    fog.density = 0.1f;
    EXPECT_FLOAT_EQ(fog.Visibility(0.0f), 1.0f);
    // Density times distance is 0.1 * 10 = 1, giving exp(-1), about 0.37.
    EXPECT_NEAR(fog.Visibility(10.0f), std::exp(-1.0f), 1e-6f);
    // This tells squared falloff from the plain exponential. The product is now 3: exp(-3) is
    // about 0.05 and would fail, while exp(-9) is about 0.0001 and passes.
    EXPECT_LT(fog.Visibility(30.0f), 0.001f);
}

// A level's scene owns its fog and sky; what a cut-scene does to them leaves with the scene.
TEST_F(LightingTest, FogAndSkyComeBackToTheDefaultsWhenTheLevelSceneIsLeft) {
    // Each call builds a fresh scene with the authored values and hands over its ownership. The
    // second visit can therefore look right only if nothing from the first was kept outside the
    // scene.
    auto makeLevel = [] {
        auto level = std::make_unique<Scene>("LevelWithFog");
        auto* settings = level->CreateObject("Lighting")->AddComponent<RenderSettings>();
        settings->fog.enabled = true;
        settings->fog.color = {0.2f, 0.3f, 0.4f, 1};
        settings->SetSkyColor({0.1f, 0.1f, 0.2f, 1});
        return level;
    };
    world.scenes.InstallScene(makeLevel());
    RenderSettings* settings = RenderSettings::Active();
    ASSERT_NE(settings, nullptr);
    // The cut-scene: fog and sky tint go gold.
    settings->fog.color = {1, 0.8f, 0.2f, 1};
    settings->skybox.SetColor(RenderSettings::TintProperty, {1, 0.8f, 0.2f, 1});
    // The active fog is read from the live settings, so the change shows without stepping a frame.
    EXPECT_EQ(RenderSettings::ActiveFog().color, glm::vec4(1, 0.8f, 0.2f, 1));

    // The menu has no settings of its own: no fog, the default sky.
    world.scenes.InstallScene(std::make_unique<Scene>("Menu"));
    EXPECT_EQ(RenderSettings::Active(), nullptr);
    const Fog menuFog = RenderSettings::ActiveFog();
    EXPECT_FALSE(menuFog.enabled);
    EXPECT_EQ(menuFog.color, Fog{}.color);
    EXPECT_EQ(RenderSettings::DefaultSkybox().color, RenderSettings::DefaultSkyColor);
    // The gold tint was written to the level's own sky material. Finding it here would mean that
    // the default material is shared and had been changed for all scenes.
    EXPECT_FALSE(RenderSettings::DefaultSkybox().HasColor(RenderSettings::TintProperty));

    // Coming back, the level starts from its own authored colours again.
    world.scenes.InstallScene(makeLevel());
    // The pointer from the first visit belonged to the scene that was replaced, so it has to be
    // fetched again.
    settings = RenderSettings::Active();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->fog.color, glm::vec4(0.2f, 0.3f, 0.4f, 1));
    // No tint is set on the rebuilt sky, so the result is the authored sky colour alone.
    EXPECT_EQ(settings->SkyTint(), glm::vec4(0.1f, 0.1f, 0.2f, 1));
}

TEST_F(LightingTest, TwoScenesSkyMaterialsAreTheirOwn) {
    RenderSettings a, b;
    a.skybox.SetColor(RenderSettings::TintProperty, {1, 0, 0, 1});
    // The sky's final colour is its base colour times the tint; without a tint, as in b, the base
    // colour comes through unchanged.
    EXPECT_EQ(a.SkyTint(), RenderSettings::DefaultSkyColor * glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b.SkyTint(), RenderSettings::DefaultSkyColor);
}

TEST_F(LightingTest, ACameraWithATargetTextureMarksEachFrameItDrawsWhileEnabled) {
    GameObject* eye = scene().CreateObject("MonitorCamera");
    auto* camera = eye->AddComponent<Camera>();
    Frames(2);
    EXPECT_FALSE(camera->rendersToTexture());
    EXPECT_EQ(camera->lastRenderedFrame(), 0u) << "no target, nothing drawn into one";

    camera->targetTexture = "Monitor";
    Frames(3);
    EXPECT_TRUE(camera->rendersToTexture());
    // The mark is the number of the frame last drawn into the texture, so a reader can tell a
    // fresh picture from an old one by comparing it with the world's frame count.
    EXPECT_EQ(camera->lastRenderedFrame(), world.time.frameCount);
    RenderFrame frame = RenderFrame::Collect(world);
    // Cameras with a target are gathered in a list of their own.
    ASSERT_EQ(frame.textureCameras.size(), 1u);
    EXPECT_EQ(frame.textureCameras[0], camera);

    // Switched off, it keeps its last picture: the frame stays where it stopped.
    camera->SetEnabled(false);
    // The value is taken after switching off, and four more frames move the world's count on. An
    // unchanged mark then shows that drawing really stopped.
    const uint64_t stopped = camera->lastRenderedFrame();
    Frames(4);
    EXPECT_FALSE(camera->rendersToTexture());
    EXPECT_EQ(camera->lastRenderedFrame(), stopped);
    EXPECT_TRUE(RenderFrame::Collect(world).textureCameras.empty());
    camera->SetEnabled(true);
    // One frame after switching back on, the mark catches up with the present count instead of
    // going on from where it stopped.
    Frame();
    EXPECT_EQ(camera->lastRenderedFrame(), world.time.frameCount);
}

TEST_F(LightingTest, HalosAndTextsAreDrawnOnlyWhileSwitchedOnAndShowingSomething) {
    GameObject* lamp = scene().CreateObject("Lamp");
    auto* halo = lamp->AddComponent<Halo>();
    GameObject* sign = scene().CreateObject("Sign");
    auto* text = sign->AddComponent<WorldText>();
    // A halo shines with its default values, whereas a text needs some content before it counts as
    // shown.
    EXPECT_TRUE(halo->shining());
    EXPECT_FALSE(text->shown()) << "no text yet";
    text->SetText("1 2\n3");
    // The line break splits the text and isn't kept in either part; the space within the first
    // line is.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"1 2", "3"}));
    RenderFrame frame = RenderFrame::Collect(world);
    EXPECT_EQ(frame.halos.size(), 1u);
    EXPECT_EQ(frame.texts.size(), 1u);

    halo->SetEnabled(false);
    // The text is hidden by its own flag while its component stays enabled; the halo is hidden by
    // disabling the component. Collecting must respect both.
    text->visible = false;
    // A collected frame is a snapshot, so the lists have to be gathered again to see the change.
    frame = RenderFrame::Collect(world);
    EXPECT_TRUE(frame.halos.empty());
    EXPECT_TRUE(frame.texts.empty());

    // Colour and alpha tweens drive the text's colour.
    Tintable& tint = *text;
    // The tint is set through the interface that tweens use, without knowing that the target is a
    // text.
    tint.SetTint({1, 0, 0, 0.5f});
    EXPECT_EQ(text->color, glm::vec4(1, 0, 0, 0.5f));
}

// Feeds JSON to components through the registry's field readers, the way authored scene data
// reaches them. Each Read() adds a component to the same object, and ctx tells the readers which
// file, object and field they are working on.
class LightingDataTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The component types must be registered before Read() can create or find them by name.
        RegisterRenderComponents();
        // The object is inactive, so components can be filled in before they wake.
        object = Inactive("Gallery");
        ctx.file = "scenes/Gallery.json";
        ctx.objectPath = "/Gallery";
        ctx.self = object;
    }
    // Creates the named component, passes each JSON entry to the reader registered for that field,
    // and returns the component. T must be the class registered under type, because static_cast
    // doesn't check it. Fields absent from the JSON keep their defaults.
    template <class T>
    T* Read(const std::string& type, const char* json) {
        auto* component = static_cast<T*>(object->AddComponent(ComponentRegistry::Instance().Create(type)));
        const ComponentType* info = ComponentRegistry::Instance().Find(type);
        const Json data = Json::parse(json);
        for (const auto& [field, value] : data.items()) {
            // Set before the reader runs, so that the context names the field being read.
            ctx.field = field;
            auto it = info->fields.find(field);
            EXPECT_NE(it, info->fields.end()) << type << "." << field;
            // EXPECT_NE reports an unknown field but carries on, and ASSERT can't be used in a
            // function that returns a value. This check keeps the end iterator from being
            // dereferenced.
            if (it != info->fields.end()) {
                EXPECT_TRUE(it->second(*component, value, ctx)) << type << "." << field;
            }
        }
        return component;
    }
    GameObject* object = nullptr;
    LoadContext ctx;
};

TEST_F(LightingDataTest, ScenesAuthorFogSkyBloomColourHalosTextsAndTargetCameras) {
    auto* settings = Read<RenderSettings>("RenderSettings", R"({
        "skyColor": "#204060", "fog": {"enabled": true, "color": "#808080", "density": 0.05},
        "skybox": {"colors": {"_Tint": "#ff8000"}}})");
    EXPECT_TRUE(settings->fog.enabled);
    EXPECT_FLOAT_EQ(settings->fog.density, 0.05f);
    // Hex pairs become fractions of 255: the green of "#204060" is 0x40 = 64, so 64/255, about
    // 0.25.
    EXPECT_NEAR(settings->skyColor().g, 64.0f / 255.0f, 1e-3f);
    // The tint's green is 0x80 = 128, so the product is 0.251 * 0.502, about 0.126. The sky colour
    // and the tint stay separate values and are multiplied on reading.
    EXPECT_NEAR(settings->SkyTint().g, 64.0f / 255.0f * 128.0f / 255.0f, 1e-3f);

    auto* volume = Read<PostProcessVolume>("PostProcessVolume", R"({"bloom": {"color": "#ff0000"}})");
    // A colour written with six digits gets an alpha of 1.
    EXPECT_EQ(volume->bloom.color, glm::vec4(1, 0, 0, 1));

    auto* renderer = Read<MeshRenderer>("MeshRenderer", R"({"material": {"texture": "images/Strip",
        "textureOffset": [0.5, 0], "textureTiling": [3, 1], "emissionMap": "Monitor",
        "colors": {"_SpecColor": "#ffffff", "_RimColor": "#00ff00"}}})");
    EXPECT_EQ(renderer->material.textureOffset, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(renderer->material.textureTiling, glm::vec2(3.0f, 1.0f));
    EXPECT_EQ(renderer->material.emissionMap, "Monitor");
    EXPECT_TRUE(renderer->material.HasColor(Material::RimColorProperty));

    auto* camera = Read<Camera>("Camera", R"({"targetTexture": "Monitor", "targetWidth": 128,
        "targetHeight": 64, "clearFlags": "skybox"})");
    EXPECT_EQ(camera->targetTexture, "Monitor");
    EXPECT_EQ(camera->targetWidth, 128);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);

    auto* halo = Read<Halo>("Halo", R"({"color": "#ffff00", "size": 1.5})");
    EXPECT_FLOAT_EQ(halo->size, 1.5f);

    auto* text = Read<WorldText>("WorldText", R"({"text": "042", "font": "DejaVuSans", "size": 0.3,
        "color": "#00ff00", "alignment": "right", "visible": false})");
    // The text stays a string, so its leading zero survives.
    EXPECT_EQ(text->text, "042");
    EXPECT_EQ(text->alignment, TextAlignment::Right);
    EXPECT_FALSE(text->visible);
    // Calls the method by its registered name, with the argument passed as a value, as data-driven
    // callers do.
    ComponentRegistry::Instance().Call(*text, "SetText", std::string("7"));
    EXPECT_EQ(text->text, "7");
}

TEST_F(LightingDataTest, ATargetTextureOfNoUsableSizeIsReportedAndGivenADefault) {
    // Only the width is unusable; the height isn't given at all.
    auto* camera = Read<Camera>("Camera", R"({"targetTexture": "Monitor", "targetWidth": 0})");
    // Read() only runs the field readers, so the check that follows loading has to be called by
    // hand.
    camera->OnLoaded();
    EXPECT_TRUE(Log::Contains("target texture size"));
    // The bad size is replaced rather than left at 0, and the log names the problem, so the camera
    // still has a texture to draw into.
    EXPECT_EQ(camera->targetWidth, 256);
    EXPECT_EQ(camera->targetHeight, 256);
}

}  // namespace
