// A bare world (a screen, the input, one scene) is all these helpers need.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/LevelContext.h"
#include "core/Utils.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using game::Utils;

namespace {

// Height is scaled by the same factor as width, 1080 / 1125 = 0.96: x is 0.5 * 1125 * 0.96 = 540
// and y is 0.5 * 2436 * 0.96 = 1169.28. The depth of 10 plays no part in the expected result.
TEST(Utils, AViewportPositionScalesByTheScreenWidthOnBothAxes) {
    const glm::vec2 p = Utils::ViewportToCanvasPosition({0.5f, 0.5f, 10.0f}, 1080.0f, {1125.0f, 2436.0f});
    EXPECT_NEAR(p.x, 540.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1169.28f, 1e-3f);
}

// Being a component as well as a level context, it can sit on a scene object and be destroyed with
// it, which the open-view test relies on. A null `viewCamera` stands for no view being open.
class FakeLevel : public engine::Component, public game::LevelContext {
public:
    engine::Camera* viewCamera = nullptr;
    int LevelId() const override { return 16; }
    engine::Camera* OpenViewCamera() const override { return viewCamera; }
};

// A portrait screen of 1080 x 1920 with a main camera at the origin looking along +z.
struct UtilsOnScreen : ::testing::Test {
    // The world is made current and given its services before any object is created in it. The
    // closing Frame() runs the camera's start and first update before a test body begins.
    UtilsOnScreen() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        world.MakeCurrent();
        screen.SetSize(1080, 1920);
        world.SetService<engine::Screen>(&screen);
        world.SetService<engine::Input>(&input);
        world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
        scene = world.scenes.activeScene();
        camera = scene->CreateObject("MainCamera")->AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->fieldOfView = 60.0f;
        Frame();
    }
    // Both settings are static and outlive the fixture, so they are cleared here, or the next test
    // would begin with pointers to objects of this world.
    ~UtilsOnScreen() override {
        game::LevelContext::SetCurrent(nullptr);
        Utils::SetUiCanvas(nullptr);
    }

    // Input goes first so that updates see this frame's pointer. Destroyed objects are flushed
    // last, so a test that calls Destroy() needs one Frame() before it checks the result.
    void Frame() {
        world.time.Advance(1.0f / 60.0f);
        input.BeginFrame(1.0f / 60.0f);
        world.RunStarts();
        world.RunUpdates();
        world.RunDelayedActions();
        world.RunLateUpdates();
        world.FlushDestroyed();
    }
    // The world point at depth 10 whose viewport position is (vx, vy).
    static glm::vec3 PointAt(float vx, float vy) {
        // Half of the 60 degree field of view is 30 degrees, so at depth 10 the half height is
        // about 5.77 and the half width about 3.25. PointAt(0.75, 0.75) is then about (1.62, 2.89,
        // 10).
        const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
        const float halfWidth = halfHeight * 1080.0f / 1920.0f;
        return {(2 * vx - 1) * halfWidth, (2 * vy - 1) * halfHeight, 10.0f};
    }

    engine::World world;
    engine::Screen screen;
    engine::Input input;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(UtilsOnScreen, AWorldPointThroughTheMainCamera) {
    // No canvas is set here, and each expected value is the viewport position times 1080 x 1920.
    // The lopsided case (0.1, 0.9) gives (108, 1728) and would expose swapped or flipped axes.
    struct Case {
        float vx, vy;
        glm::vec2 canvas;
    };
    for (const Case c :
         {Case{0.5f, 0.5f, {540, 960}}, Case{0.75f, 0.75f, {810, 1440}}, Case{0.1f, 0.9f, {108, 1728}}}) {
        const glm::vec2 p = Utils::WorldToCanvasPosition(PointAt(c.vx, c.vy));
        EXPECT_NEAR(p.x, c.canvas.x, 0.05f) << c.vx << "," << c.vy;
        EXPECT_NEAR(p.y, c.canvas.y, 0.05f) << c.vx << "," << c.vy;
    }
}

TEST_F(UtilsOnScreen, TheHeadsUpCanvasGivesTheSameScaleOnBothAxes) {
    auto* canvas = scene->CreateObject("HUD")->AddComponent<engine::Canvas>();
    Utils::SetUiCanvas(canvas);
    EXPECT_EQ(Utils::UiCanvas(), canvas);
    // The expected values are again plain screen pixels: 0.25 * 1080 = 270 and 0.75 * 1920 = 1440.
    const glm::vec2 p = Utils::WorldToCanvasPosition(PointAt(0.25f, 0.75f));
    EXPECT_NEAR(p.x, 270.0f, 0.05f);
    EXPECT_NEAR(p.y, 1440.0f, 0.05f);
}

TEST_F(UtilsOnScreen, TheOpenViewsCameraIsUsedWhileAViewIsOpen) {
    auto* level = scene->CreateObject("Level")->AddComponent<FakeLevel>();
    game::LevelContext::SetCurrent(level);
    engine::GameObject* poseObject = scene->CreateObject("Pose");
    auto* pose = poseObject->AddComponent<engine::Camera>();
    pose->fieldOfView = 60.0f;
    poseObject->transform().SetPosition({5.0f, 0.0f, 0.0f});  // the same view, moved right by 5
    poseObject->SetActive(false);                             // poses never render

    const glm::vec3 point = PointAt(0.5f, 0.5f);
    EXPECT_NEAR(Utils::WorldToCanvasPosition2(point).x, 540.0f, 0.05f);  // no view open: the main camera
    level->viewCamera = pose;
    // Seen from x = 5 the point lies 5 units to the left, past the half width of about 3.25, so it
    // lands near x = -291, well below 100.
    EXPECT_LT(Utils::WorldToCanvasPosition2(point).x, 100.0f);
    // WorldToCanvasPosition keeps to the main camera even while a view is open; only the second
    // variant follows the view.
    EXPECT_NEAR(Utils::WorldToCanvasPosition(point).x, 540.0f, 0.05f);

    // Once the level is gone the context has to read null, so that the lookup falls back to the
    // main camera.
    level->gameObject().Destroy();
    Frame();
    EXPECT_EQ(game::LevelContext::Current(), nullptr);
    EXPECT_NEAR(Utils::WorldToCanvasPosition2(point).x, 540.0f, 0.05f);
}

TEST_F(UtilsOnScreen, SetObjectAlphaKeepsColoursAndLeavesInactiveElements) {
    engine::GameObject* button = scene->CreateObject("Button");
    auto* image = button->AddComponent<engine::Image>();
    image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject* label = scene->CreateObject("Label", button);
    auto* text = label->AddComponent<engine::Text>();
    text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    engine::GameObject* hidden = scene->CreateObject("Hidden", button);
    auto* hiddenImage = hidden->AddComponent<engine::Image>();
    hidden->SetActive(false);

    // The call is made on the button alone, yet the label below it must change too, while the
    // inactive child keeps its alpha of 1.
    Utils::SetObjectAlpha(button, 0.0f);
    EXPECT_EQ(image->color(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(text->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(hiddenImage->alpha(), 1.0f);
    Utils::SetObjectAlpha(nullptr);  // nothing to do
}

TEST_F(UtilsOnScreen, AParticleSwitchedOffStaysOffWhenItsObjectReturns) {
    engine::GameObject* sparks = scene->CreateObject("Sparks");
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    Frame();
    ASSERT_TRUE(particles->isPlaying());

    Utils::ActivateParticle(particles, false);
    EXPECT_FALSE(particles->isPlaying());
    // Switching the object off and on is what would restart a system that plays on awake, so this
    // is the step that puts the switch-off to the test.
    sparks->SetActive(false);
    sparks->SetActive(true);
    Frame();
    EXPECT_FALSE(particles->isPlaying());

    Utils::ActivateParticle(particles, true);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(particles->playOnAwake);
}

TEST_F(UtilsOnScreen, ThePointerIsOverTheCanvasOnAnyElementThatTakesRays) {
    auto* canvas = scene->CreateObject("HUD")->AddComponent<engine::Canvas>();
    engine::GameObject* panel = scene->CreateObject("Panel", &canvas->gameObject());
    engine::RectTransform& rect = engine::RectTransform::Of(*panel);
    // With both anchors at the centre the panel is 200 units square around the middle of the
    // canvas. The pointer at (540, 960) is therefore on it and the one at (20, 20) is not.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({200.0f, 200.0f});
    panel->AddComponent<engine::Image>()->SetAlpha(0.0f);  // invisible still counts

    input.PointerMove({540.0f, 960.0f});
    Frame();
    EXPECT_TRUE(Utils::IsPointerOverUIObject());
    input.PointerMove({20.0f, 20.0f});
    Frame();
    EXPECT_FALSE(Utils::IsPointerOverUIObject());
}

}  // namespace
