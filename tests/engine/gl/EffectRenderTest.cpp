// The effects as the window shows them: belts, ropes, bolts and wobbling surfaces drawn through
// a real (hidden) window and read back. Without a display the tests skip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestAssets.h"
#include "engine/log/Log.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/AsteroidBelt.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RopeRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/World.h"
#include "tests/engine/gl/HiddenWindowTest.h"

namespace {

using engine::GameObject;
using engine::GlRenderer;
using Pixels = GlRenderer::Pixels;
using gl_test::Describe;

// Allows a small value in each colour channel so that rounding does not count as something drawn.
// Alpha is ignored.
bool IsBlack(glm::u8vec4 p) { return p.r < 8 && p.g < 8 && p.b < 8; }

// A camera at the origin looking along +z, a sun shining the same way, nothing else.
class EffectRender : public gl_test::HiddenWindowTest {
protected:
    // Once the base class reports that it has stopped, nothing below may run, because the window
    // is used right away. The screen takes the size of the drawable so that projected points and
    // the pixels read back share one grid.
    void SetUp() override {
        HiddenWindowTest::SetUp();
        if (Stopped()) return;
        world.MakeCurrent();
        const glm::ivec2 drawable = window->drawableSize();
        screen.SetSize(drawable.x, drawable.y);
        world.SetService<engine::Screen>(&screen);
        assets = std::make_unique<gl_test::TestAssets>(world);
        world.scenes.InstallScene(std::make_unique<engine::Scene>("EffectFixture"));
        scene = world.scenes.activeScene();
        camera = scene->CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        scene->CreateObject("Sun")->AddComponent<engine::Light>();
        scene->CreateObject("Settings")->AddComponent<engine::RenderSettings>()->ambientLight =
            glm::vec4(0.2f);
    }
    // The scene's objects go here, while the assets still exist. Left to the destructors, assets
    // would be destroyed before world, being declared after it.
    void TearDown() override { world.scenes.UnloadAll(); }

    GameObject* Object(const std::string& name, glm::vec3 position) {
        GameObject* o = scene->CreateObject(name);
        o->transform().SetPosition(position);
        return o;
    }
    // Runs the world in 60ths of a second without drawing. Starts come before updates, so a
    // component added just before the call is started before its first update.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.time.Advance(1.0f / 60.0f);
            world.RunStarts();
            world.RunUpdates();
            world.RunLateUpdates();
        }
    }
    // Renders the world as it stands and reads the image back; time does not advance, so two draws
    // in a row show the same moment.
    Pixels Draw() {
        renderer->Render(world);
        return renderer->ReadPixels();
    }
    // Reads the single pixel a world point projects to. The point has to lie in view of the camera
    // for the result to mean anything.
    glm::u8vec4 At(const Pixels& p, const glm::vec3& worldPoint) const {
        const glm::vec3 s = camera->WorldToScreenPoint(worldPoint);
        return p.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Counts pixels that went from black to lit or the reverse. A change of shade between two lit
    // colours does not count. Both images must have the same size, as the loops use the bounds of
    // the first.
    static int Changed(const Pixels& a, const Pixels& b) {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) count += IsBlack(a.At(x, y)) != IsBlack(b.At(x, y)) ? 1 : 0;
        return count;
    }
    static int Lit(const Pixels& p) {
        int count = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) count += IsBlack(p.At(x, y)) ? 0 : 1;
        return count;
    }

    // Declared before world, which is given its address, so that it is destroyed after world.
    engine::Screen screen;
    engine::World world;
    std::unique_ptr<gl_test::TestAssets> assets;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(EffectRender, ABeltDrawsItsRocksAroundAnEmptyMiddle) {
    GameObject* object = Object("Belt", {0, 0, 10});
    object->transform().SetEulerAngles({-90, 0, 0});  // the ring faces the camera
    auto* belt = object->AddComponent<engine::AsteroidBelt>();
    belt->asteroidCount = 400;
    belt->innerRadius = 2.0f;
    belt->outerRadius = 2.6f;
    belt->thickness = 0.0f;
    belt->asteroidRadiusMin = 0.08f;
    belt->asteroidRadiusMax = 0.15f;
    belt->color = {0.9f, 0.8f, 0.1f, 1.0f};
    const Pixels p = Draw();
    EXPECT_TRUE(IsBlack(At(p, {0, 0, 10}))) << Describe(At(p, {0, 0, 10}));
    int onRing = 0;
    // Samples the ring every 10 degrees at radius 2.3, midway between 2.0 and 2.6. Rocks leave
    // gaps between them, so more than half of the 36 samples is enough.
    for (int i = 0; i < 36; ++i) {
        const float a = glm::radians(10.0f * static_cast<float>(i));
        onRing += IsBlack(At(p, {std::cos(a) * 2.3f, std::sin(a) * 2.3f, 10.0f})) ? 0 : 1;
    }
    EXPECT_GT(onRing, 18);
    // The fourth column of the rock's matrix is its translation, so the pixel is taken at the
    // middle of a known rock.
    const glm::u8vec4 rock = At(p, glm::vec3(belt->RockMatrix(belt->Rocks()[0])[3]));
    EXPECT_GT(rock.r, rock.b + 20) << "a rock in the belt's colour: " << Describe(rock);
}

TEST_F(EffectRender, ARopeIsDrawnWhereItsChainHangs) {
    GameObject* left = Object("Left", {-2, 1, 8});
    GameObject* right = Object("Right", {2, 1, 8});
    GameObject* cable = Object("Cable", {0, 0, 8});
    auto* solver = cable->AddComponent<engine::RopeSolver>();
    solver->startAnchor = engine::Ref<GameObject>(left);
    solver->endAnchor = engine::Ref<GameObject>(right);
    // The anchors are 4 apart, so a rope of 5 has slack and must sag.
    solver->length = 5.0f;
    solver->segments = 16;
    auto* rope = cable->AddComponent<engine::RopeRenderer>();
    rope->thickness = 0.15f;
    rope->color = {0.1f, 0.9f, 0.2f, 1.0f};
    // Two seconds of simulation let the chain fall from its first shape before it is measured.
    Frames(120);
    // With 16 segments, point 8 is halfway along the rope.
    const glm::vec3 middle = solver->positions[8];
    // The anchors are at height 1. Without a clear sag the lit point and the black point checked
    // below would fall on nearly the same pixels.
    ASSERT_LT(middle.y, 0.5f);
    const Pixels p = Draw();
    const glm::u8vec4 drawn = At(p, middle);
    EXPECT_GT(drawn.g, drawn.r + 30) << Describe(drawn);
    // Straight between the anchors, where the rope would be without its sag, nothing shows.
    EXPECT_TRUE(IsBlack(At(p, {0, 1, 8}))) << Describe(At(p, {0, 1, 8}));
}

TEST_F(EffectRender, ABoltIsDrawnBetweenItsEndsAndFollowsThem) {
    GameObject* from = Object("From", {-1.5f, 0, 6});
    GameObject* to = Object("To", {1.5f, 0, 6});
    auto* bolt = Object("Bolt", {0, 0, 0})->AddComponent<engine::LightningBolt>();
    bolt->startObject = engine::Ref<GameObject>(from);
    bolt->endObject = engine::Ref<GameObject>(to);
    bolt->jitter = 0.0f;  // a straight arc, so its pixels are known
    bolt->width = 0.12f;
    bolt->color = {1, 1, 1, 1};
    Pixels p = Draw();
    EXPECT_TRUE(IsBlack(At(p, {0, 0, 6}))) << "not drawn before it plays";
    bolt->Play();
    p = Draw();
    EXPECT_GT(At(p, {0, 0, 6}).r, 200) << Describe(At(p, {0, 0, 6}));

    from->transform().SetPosition({-1.5f, 1.5f, 6});
    to->transform().SetPosition({1.5f, 1.5f, 6});
    // The bolt is not played again; one frame must be enough for it to pick up the new positions
    // of its ends.
    Frames(1);
    p = Draw();
    EXPECT_GT(At(p, {0, 1.5f, 6}).r, 200) << Describe(At(p, {0, 1.5f, 6}));
    // Nothing may remain at the old place, so the arc has moved and not just gained a second copy.
    EXPECT_TRUE(IsBlack(At(p, {0, 0, 6})));
}

TEST_F(EffectRender, ADistortionWobblesTheOutlineOfTheSurfacesBelowIt) {
    GameObject* panel = Object("Panel", {0, 0, 6});
    auto* quad = panel->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Quad);
    quad->SetSize({2, 2, 0});
    quad->material.color = {1, 0, 0, 1};
    // The panel gives off its own red, so it counts as lit whatever the light does to its surface.
    quad->material.emission = {1, 0, 0, 1};
    const Pixels flat = Draw();
    const int still = Lit(flat);
    auto* wobble = panel->AddComponent<engine::MeshDistortion>();
    wobble->amplitude = 0.3f;
    wobble->frequency = 3.0f;
    Frames(10);
    const Pixels moved = Draw();
    int changed = 0;
    for (int y = 0; y < flat.height; ++y)
        for (int x = 0; x < flat.width; ++x)
            changed += IsBlack(flat.At(x, y)) != IsBlack(moved.At(x, y)) ? 1 : 0;
    // Inside the panel pixels stay lit, so only the outline adds to the count. A fiftieth of the
    // area is asked for: with 10000 lit pixels, more than 200 must change.
    EXPECT_GT(changed, still / 50) << "of " << still << " pixels of the flat panel";

    // With no fade time the wobble is gone after a single frame, so the lit pixels can be compared
    // for an exact match.
    wobble->fadeTime = 0.0f;
    wobble->SetActive(false);
    Frames(1);
    EXPECT_EQ(Lit(Draw()), still) << "faded out, the panel is flat again";
}

TEST_F(EffectRender, ADistortionWobblesAModelAtItsOwnVertices) {
    GameObject* crate = Object("Crate", {0, 0, 5});
    auto* model = crate->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Model);
    model->model = "models/Cube";
    model->material.emission = {1, 0, 0, 1};
    const Pixels plain = Draw();
    // Makes sure the model covers a good area first; an empty image would make the count of
    // changed pixels below meaningless.
    ASSERT_GT(Lit(plain), 1000) << "the model is drawn";
    auto* wobble = crate->AddComponent<engine::MeshDistortion>();
    wobble->amplitude = 0.15f;
    wobble->frequency = 4.0f;
    Frames(10);
    EXPECT_GT(Changed(plain, Draw()), 200);
}

}  // namespace
