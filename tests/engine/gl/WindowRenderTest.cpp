// What the window shows: small scenes built here are drawn through a real (hidden) window and
// read back pixel by pixel. Without a display the tests skip; CTest runs them under xvfb-run.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "TestAssets.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/DemoScene.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/HiddenWindowTest.h"

namespace {

using engine::GameObject;
using engine::GlRenderer;
using engine::MeshRenderer;
using engine::PrimitiveShape;
using Pixels = GlRenderer::Pixels;
using gl_test::Describe;

// The colour checks leave room for shading and rounding: the wanted channel must exceed 200 and
// the other two stay below 50.
bool IsRed(glm::u8vec4 p) { return p.r > 200 && p.g < 50 && p.b < 50; }
bool IsBlue(glm::u8vec4 p) { return p.b > 200 && p.r < 50 && p.g < 50; }
bool IsGreen(glm::u8vec4 p) { return p.g > 200 && p.r < 50 && p.b < 50; }

// The fixture scene: a camera at the origin looking along +z under a light shining the same
// way, a red unit box 5 ahead and a blue backdrop 10 ahead filling the view; the canvas on top.
class WindowRender : public gl_test::HiddenWindowTest {
protected:
    void SetUp() override {
        HiddenWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // has to stop by itself before it touches the window.
        if (Stopped()) return;
        world.MakeCurrent();
        const glm::ivec2 drawable = window->drawableSize();
        // The screen starts at the drawable's size, so canvas rectangles and output pixels
        // coincide until a test changes the render scale.
        screen.SetSize(drawable.x, drawable.y);
        world.SetService<engine::Screen>(&screen);
        assets = std::make_unique<gl_test::TestAssets>(world);
        world.scenes.InstallScene(std::make_unique<engine::Scene>("GlFixture"));
        scene = world.scenes.activeScene();

        GameObject* eye = scene->CreateObject("Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        GameObject* sun = scene->CreateObject("Sun");
        light = sun->AddComponent<engine::Light>();
        scene->CreateObject("Settings")->AddComponent<engine::RenderSettings>()->ambientLight =
            glm::vec4(0.1f);
    }

    // Scenes go first, while the screen and assets their components may use still exist. Members
    // are destroyed in reverse order, so without this the scenes inside `world` would outlive
    // both.
    void TearDown() override { world.scenes.UnloadAll(); }

    MeshRenderer* Shape(const std::string& name, PrimitiveShape shape, glm::vec3 position, glm::vec4 color,
                        glm::vec3 size) {
        GameObject* o = scene->CreateObject(name);
        o->transform().SetPosition(position);
        auto* mesh = o->AddComponent<MeshRenderer>(shape);
        mesh->SetSize(size);
        mesh->material.color = color;
        return mesh;
    }
    MeshRenderer* Box() {
        return Shape("Box", PrimitiveShape::Box, {0, 0, 5}, {1, 0, 0, 1}, glm::vec3(1.0f));
    }
    MeshRenderer* Backdrop() {
        return Shape("Backdrop", PrimitiveShape::Quad, {0, 0, 10}, {0, 0, 1, 1}, {40.0f, 40.0f, 0.0f});
    }

    engine::Canvas* Canvas() {
        // Created on first use and then shared, so tests that draw no interface have no canvas in
        // their scene.
        if (!canvas) canvas = scene->CreateObject("Canvas")->AddComponent<engine::Canvas>();
        return canvas;
    }
    // A canvas element anchored at the bottom-left corner, `offset` and `size` in canvas units.
    engine::RectTransform& Element(const std::string& name, glm::vec2 offset, glm::vec2 size,
                                   GameObject* parent = nullptr) {
        // With a parent given, the offset counts from the parent's bottom-left corner instead of
        // the canvas's.
        GameObject* o = scene->CreateObject(name, parent ? parent : &Canvas()->gameObject());
        engine::RectTransform& rt = engine::RectTransform::Of(*o);
        // Anchors and pivot all at zero make the anchored position the distance between the two
        // bottom-left corners, and the size delta the full size.
        rt.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt.SetPivot(glm::vec2(0.0f));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(offset);
        return rt;
    }
    engine::Image* ImageAt(const std::string& name, glm::vec2 offset, glm::vec2 size, glm::vec4 color,
                           GameObject* parent = nullptr) {
        auto* image = Element(name, offset, size, parent).gameObject().AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    Pixels Draw() {
        // Every call renders the world afresh, so a test can change a component between two calls
        // and compare the results.
        renderer->Render(world);
        return renderer->ReadPixels();
    }
    glm::u8vec4 Centre(const Pixels& p) const { return p.At(p.width / 2, p.height / 2); }
    // The middle of a canvas element in output pixels.
    glm::ivec2 Middle(const engine::Graphic& g, const Pixels& p) const {
        // Element rectangles are in the screen's units, which shrink with the render scale while
        // the output keeps the drawable's size. At a scale of 0.5 the factor is about 2, at full
        // scale it is 1.
        const glm::vec2 toOutput = glm::vec2(p.width, p.height) / glm::vec2(screen.width(), screen.height());
        return glm::ivec2(g.rectTransform().screenRect().center() * toOutput);
    }

    // The order of these members matters: `world` is declared first and so destroyed last, after
    // the screen and assets registered with it.
    engine::World world;
    engine::Screen screen;
    std::unique_ptr<gl_test::TestAssets> assets;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(WindowRender, TheScreenshotShowsTheBoxBeforeTheBackdropWithTheCanvasOnTop) {
    Box();
    Backdrop();
    engine::Image* image = ImageAt("Panel", {60.0f, 60.0f}, {300.0f, 200.0f}, {0, 1, 0, 1});
    engine::RectTransform& label = Element("Label", {60.0f, 1700.0f}, {900.0f, 200.0f});
    auto* text = label.gameObject().AddComponent<engine::Text>();
    text->SetText("Halvik 123");
    text->SetFontSize(100);
    text->SetColor({1, 1, 1, 1});
    // The screenshot saves what was last rendered, so this has to come first.
    renderer->Render(world);

    const std::string file = gl_test::TestAssets::Folder() + "/shot.png";
    ASSERT_TRUE(renderer->Screenshot(file));
    int width = 0, height = 0, channels = 0;
    // The final 4 makes the decoder return four channels whatever the file holds, which is the
    // layout Pixels needs.
    unsigned char* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr) << "the screenshot does not decode";
    // This must hold before the pixels are used, since the sample points below assume an image of
    // the drawable's size.
    ASSERT_EQ(glm::ivec2(width, height), window->drawableSize());
    Pixels shot;
    shot.width = width;
    shot.height = height;
    // The copy must be made before the decoder's buffer is freed.
    shot.rgba.assign(png, png + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(png);

    EXPECT_TRUE(IsRed(Centre(shot))) << "centre " << Describe(Centre(shot));
    // Here y counts upwards from the bottom row, as on the canvas, so `height - 5` lies near the
    // top edge.
    EXPECT_TRUE(IsBlue(shot.At(5, height - 5))) << "top-left corner " << Describe(shot.At(5, height - 5));
    EXPECT_TRUE(IsBlue(shot.At(width - 5, height / 2)))
        << "right edge " << Describe(shot.At(width - 5, height / 2));
    const glm::ivec2 panel = Middle(*image, shot);
    EXPECT_TRUE(IsGreen(shot.At(panel.x, panel.y))) << "panel " << Describe(shot.At(panel.x, panel.y));

    // The label's rect holds lettering: light pixels on the blue backdrop.
    const engine::UiRect r = label.screenRect();
    int lettering = 0, elsewhere = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            // White lettering is strong in both red and green. The red box lacks green, the green
            // panel lacks red and the blue backdrop lacks both, so they all drop out here.
            if (p.r < 128 || p.g < 128) continue;
            // Half a pixel is added to test the pixel's centre instead of its corner.
            if (r.Contains({x + 0.5f, y + 0.5f}))
                ++lettering;
            else if (!IsGreen(p))
                ++elsewhere;
        }
    EXPECT_GT(lettering, 200) << "no text drawn in " << r.min.x << "," << r.min.y << " - " << r.max.x << ","
                              << r.max.y;
    EXPECT_EQ(elsewhere, 0) << "light pixels outside the label";
}

TEST_F(WindowRender, TheSceneRendersSmallerAtALowRenderScaleButFillsTheDrawable) {
    Box();
    Backdrop();
    // From here on the screen reports the reduced size, while the window's drawable stays as it
    // was.
    screen.SetRenderScale(0.5f);
    engine::Image* image = ImageAt("Panel", {60.0f, 60.0f}, {300.0f, 200.0f}, {0, 1, 0, 1});
    const Pixels p = Draw();
    // The two sizes are checked apart: the scene is drawn at the screen's size, and the pixels
    // read back have the drawable's.
    EXPECT_EQ(renderer->stats().sceneSize, glm::ivec2(screen.width(), screen.height()));
    EXPECT_EQ(glm::ivec2(p.width, p.height), window->drawableSize());
    EXPECT_LT(screen.width(), p.width);
    EXPECT_TRUE(IsRed(Centre(p))) << Describe(Centre(p));
    EXPECT_TRUE(IsBlue(p.At(5, 5)));
    // The canvas lays itself out for the render size and is drawn over the whole drawable.
    const glm::ivec2 panel = Middle(*image, p);
    EXPECT_TRUE(IsGreen(p.At(panel.x, panel.y))) << Describe(p.At(panel.x, panel.y));
}

TEST_F(WindowRender, FacesAreLitByTheSunAndOnlyAmbientLightReachesTheFarSide) {
    Box();
    const int lit = Centre(Draw()).r;
    // Half a turn about y points the light along -z. The box face the camera sees then looks away
    // from the light.
    light->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // shining back at the camera
    const int shaded = Centre(Draw()).r;
    EXPECT_GT(lit, 240);
    // 0.1 * 255 is 25.5, so readings from 18 to 33 pass.
    EXPECT_NEAR(shaded, 0.1 * 255, 8);  // the ambient light alone
}

TEST_F(WindowRender, EmissionShowsWithoutLight) {
    MeshRenderer* box = Box();
    light->intensity = 0.0f;
    // A black surface reflects neither the sun nor the ambient light that is still on, so any
    // green must come from the emission.
    box->material.color = {0, 0, 0, 1};
    box->material.emission = {0, 1, 0, 1};
    EXPECT_TRUE(IsGreen(Centre(Draw())));
}

TEST_F(WindowRender, SeeThroughSurfacesBlendOverWhatIsBehindInDepthOrder) {
    Backdrop();
    // Made near first, so only sorting puts the far one down first.
    Shape("Near", PrimitiveShape::Quad, {0, 0, 3}, {1, 0, 0, 0.5f}, {2, 2, 0});
    Shape("Far", PrimitiveShape::Quad, {0, 0, 4}, {0, 1, 0, 0.5f}, {2, 2, 0});
    const glm::u8vec4 c = Centre(Draw());
    // The opaque backdrop is not part of this count.
    EXPECT_EQ(renderer->stats().transparent, 2);
    // Over blue: far green at half, then near red at half.
    EXPECT_NEAR(c.r, 128, 6);
    // Blue (0, 0, 1) under half green becomes (0, 0.5, 0.5), and under half red (0.5, 0.25, 0.25),
    // or about 128, 64, 64. The opposite order would swap the red and green values.
    EXPECT_NEAR(c.g, 64, 6);
    EXPECT_NEAR(c.b, 64, 6);
}

TEST_F(WindowRender, DissolvingBurnsTheSurfaceAwayByTheAmount) {
    MeshRenderer* box = Box();
    Backdrop();
    // The shares are bounds, not exact values, because the half-burnt pattern is only expected to
    // open some of the surface.
    struct Case {
        float amount;
        int lowestShare, highestShare;  // percent of the box's pixels where the backdrop shows
    };
    // Half burnt, the backdrop shows where both the front and the far inside wall are gone.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{0.5f, 5, 60}, Case{1.0f, 100, 100}}) {
        // The same box is reused, so each pass replaces the amount left by the one before.
        box->material.SetFloat(engine::Dissolve::AmountProperty, c.amount);
        const Pixels p = Draw();
        int through = 0, total = 0;
        // A grid inside the square the box covers in the middle of the view.
        for (int dy = -40; dy <= 40; dy += 4)
            for (int dx = -40; dx <= 40; dx += 4) {
                // Only the backdrop's blue counts as a hole; a burning edge or the box's inside
                // wall does not.
                through += IsBlue(p.At(p.width / 2 + dx, p.height / 2 + dy)) ? 1 : 0;
                ++total;
            }
        // There are 21 x 21 = 441 samples and the division rounds down. A share of 100 therefore
        // needs every sample to be blue, while up to 4 blue samples still give 0.
        const int share = through * 100 / total;
        EXPECT_GE(share, c.lowestShare) << "amount " << c.amount;
        EXPECT_LE(share, c.highestShare) << "amount " << c.amount;
    }
}

TEST_F(WindowRender, ModelFilesAreDrawnAndAMissingOneIsReportedAndSkipped) {
    Backdrop();
    MeshRenderer* model = Shape("Model", PrimitiveShape::Model, {0, 0, 5}, {1, 0, 0, 1}, glm::vec3(1.0f));
    model->model = "models/Cube";
    EXPECT_TRUE(IsRed(Centre(Draw())));
    // The object had just been drawn as a cube, so blue at the centre also shows that the earlier
    // model does not linger.
    model->model = "models/Nowhere";
    EXPECT_TRUE(IsBlue(Centre(Draw())));
    EXPECT_TRUE(engine::Log::Contains("models/Nowhere"));
}

TEST_F(WindowRender, BloomSpreadsAGlowAroundBrightSurfaces) {
    // A black backdrop leaves the glow as the only light beside the sphere.
    Backdrop()->material.color = {0, 0, 0, 1};
    MeshRenderer* ember = Shape("Ember", PrimitiveShape::Sphere, {0, 0, 5}, {0, 0, 0, 1}, glm::vec3(0.5f));
    // Emission of 4 lies well above the bloom threshold of 1 set below; the black backdrop lies
    // under it.
    ember->material.emission = {4, 4, 4, 1};
    auto* volume = scene->CreateObject("Volume")->AddComponent<engine::PostProcessVolume>();
    volume->bloom.intensity = 1.0f;
    volume->bloom.threshold = 1.0f;
    auto besideTheSphere = [&](const Pixels& p) {
        // Half a sphere's radius beyond its edge (the sphere is 0.5 across at distance 5).
        const int radius =
            static_cast<int>(0.25f / (5.0f * std::tan(glm::radians(30.0f))) * (p.height / 2.0f));
        // The radius takes half the vertical view angle as 30 degrees. For an image 1000 pixels
        // high it is 0.25 / 2.887 * 500, cut to 43, and the sample lies 64 pixels right of the
        // centre, outside the sphere.
        return p.At(p.width / 2 + radius * 3 / 2, p.height / 2);
    };
    const glm::u8vec4 glowing = besideTheSphere(Draw());
    EXPECT_TRUE(renderer->stats().bloom);
    // Zero intensity has to switch the effect off altogether, as the stats check below confirms.
    // The frame then serves as the reference for the same spot.
    volume->bloom.intensity = 0.0f;
    const glm::u8vec4 plain = besideTheSphere(Draw());
    EXPECT_FALSE(renderer->stats().bloom);
    EXPECT_LT(plain.r, 5);
    // The comparison is relative, so the glow must add light where the plain frame has almost
    // none.
    EXPECT_GT(glowing.r, plain.r + 20) << Describe(glowing);
}

TEST_F(WindowRender, ParticlesAndLinesAreDrawnInTheirColours) {
    Backdrop()->material.color = {0, 0, 0, 1};
    GameObject* sparks = scene->CreateObject("Sparks");
    sparks->transform().SetPosition({-1.0f, 0.0f, 5.0f});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    // No particle may start by itself; the single one comes from Emit. Without speed or emitter
    // radius it stays at the object's position, where the test samples.
    particles->playOnAwake = false;
    particles->startSpeed = 0.0f;
    particles->shapeRadius = 0.0f;
    particles->startSize = 0.6f;
    particles->startColor = {0, 1, 0, 1};
    // The start values must be set before this call, since the particle is born with them.
    particles->Emit(1);
    auto* line = scene->CreateObject("Line")->AddComponent<engine::LineRenderer>();
    // The line runs vertically through x = 0.5 and spans 0.4 to 0.6 at its width of 0.2, clear of
    // the centre pixel.
    line->SetPositions({{0.5f, -2.0f, 5.0f}, {0.5f, 2.0f, 5.0f}});
    line->SetWidth(0.2f);
    line->SetColor({1, 0, 0, 1});

    const Pixels p = Draw();
    const float pixelsPerUnit = (p.height / 2.0f) / (5.0f * std::tan(glm::radians(30.0f)));
    const glm::u8vec4 spark = p.At(p.width / 2 - static_cast<int>(pixelsPerUnit), p.height / 2);
    const glm::u8vec4 stroke = p.At(p.width / 2 + static_cast<int>(0.5f * pixelsPerUnit), p.height / 2);
    EXPECT_GT(spark.g, 150) << Describe(spark);
    EXPECT_TRUE(IsRed(stroke)) << Describe(stroke);
    EXPECT_TRUE(p.At(p.width / 2, p.height / 2) == glm::u8vec4(0, 0, 0, 255)) << "nothing between them";
}

TEST_F(WindowRender, CanvasImagesShowTheirSpriteFillAndGroupAlpha) {
    Backdrop();
    // A white tint leaves the sprite's own colour unchanged, so the exact magenta can be expected.
    engine::Image* sprite = ImageAt("Sprite", {60, 60}, {200, 200}, {1, 1, 1, 1});
    sprite->SetSprite("images/Magenta");
    engine::Image* bar = ImageAt("Bar", {400, 60}, {400, 200}, {0, 1, 0, 1});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar spans 400 to 800 in x, so half a fill covers 400 to 600. The samples at a quarter
    // and three quarters of its width fall at 500 and 700, one on each side of the edge.
    bar->SetFillAmount(0.5f);
    GameObject* faded = &Element("Faded", {60, 400}, {400, 400}).gameObject();
    auto* group = faded->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // The element carries full alpha itself, so whatever fades it comes from the group on its
    // parent.
    engine::Image* hidden = ImageAt("Hidden", {0, 0}, {400, 400}, {1, 0, 0, 1}, faded);

    Pixels p = Draw();
    const glm::ivec2 s = Middle(*sprite, p);
    EXPECT_EQ(glm::ivec3(p.At(s.x, s.y)), glm::ivec3(255, 0, 255)) << Describe(p.At(s.x, s.y));
    // Used as pixel coordinates without conversion, which holds because this test keeps the full
    // render scale.
    const engine::UiRect barRect = bar->rectTransform().screenRect();
    const int y = static_cast<int>(barRect.center().y);
    EXPECT_TRUE(IsGreen(p.At(static_cast<int>(barRect.min.x + barRect.width() * 0.25f), y)));
    EXPECT_TRUE(IsBlue(p.At(static_cast<int>(barRect.min.x + barRect.width() * 0.75f), y)));
    const glm::ivec2 h = Middle(*hidden, p);
    EXPECT_TRUE(IsBlue(p.At(h.x, h.y))) << "a group at alpha 0 hides its elements";

    group->SetAlpha(0.5f);
    p = Draw();
    // Half of red over blue gives about 128 in each. `h` is still valid because only the alpha
    // changed, not the layout.
    EXPECT_NEAR(p.At(h.x, h.y).r, 128, 6);
    EXPECT_NEAR(p.At(h.x, h.y).b, 128, 6);
}

TEST_F(WindowRender, TheDemoSceneDrawsEveryKindOfThingWithoutErrors) {
    // Two main cameras would leave it open which one the frame is drawn from.
    camera->isMain = false;  // the demo brings its own
    engine::BuildDemoScene(*scene);
    // Starts run before the first update, and each pass then goes through time, updates, late
    // updates and drawing in that order.
    world.RunStarts();
    for (int i = 0; i < 3; ++i) {
        world.time.Advance(1.0f / 60.0f);
        world.RunUpdates();  // the sparks get going
        world.RunLateUpdates();
        renderer->Render(world);
    }
    // Read after the last frame. The counts are exact, so adding or removing an object in the demo
    // scene means changing them here.
    const GlRenderer::Stats& stats = renderer->stats();
    EXPECT_EQ(stats.opaque, 8);
    EXPECT_EQ(stats.transparent, 1);
    EXPECT_GT(stats.effectVertices, 0);
    EXPECT_EQ(stats.canvasElements, 4);
    EXPECT_TRUE(stats.bloom);
    EXPECT_FALSE(engine::Log::Contains("OpenGL reported error"));
    EXPECT_FALSE(engine::Log::Contains("does not compile"));
}

TEST_F(WindowRender, AScreenshotThatCannotBeWrittenSaysSo) {
    Box();
    renderer->Render(world);
    // The parent folders do not exist, so the file cannot be opened. The call has to report this
    // by its result as well as in the log.
    EXPECT_FALSE(renderer->Screenshot(gl_test::TestAssets::Folder() + "/no/such/folder/shot.png"));
    EXPECT_TRUE(engine::Log::Contains("cannot be written"));
}

}  // namespace
