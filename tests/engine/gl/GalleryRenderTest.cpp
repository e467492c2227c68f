// The gallery scene (tests/fixtures/gallery) drawn through a real hidden window: lights, fog,
// a screen showing another camera's picture and text standing in the room, checked pixel by
// pixel against the same frame with the thing in question switched off. Without a display the
// tests skip; CTest runs them under xvfb-run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/World.h"
#include "tests/engine/gl/GallerySceneTest.h"

namespace {

using engine::GlRenderer;
using Pixels = GlRenderer::Pixels;
using gl_test::Describe;

int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }

class GalleryRender : public gl_test::GallerySceneTest {};

TEST_F(GalleryRender, EveryItemDrawsAtOnceWithoutErrors) {
    Draw();
    const GlRenderer::Stats& stats = renderer->stats();
    EXPECT_EQ(stats.textureCameras, 1);
    EXPECT_EQ(stats.texts, 1);
    EXPECT_EQ(stats.halos, 1);
    EXPECT_EQ(stats.mostLights, 8) << "the floor is lit by all eight lamps around it";
    EXPECT_TRUE(stats.bloom);
    EXPECT_FALSE(engine::Log::Contains("OpenGL reported error"));
    EXPECT_FALSE(engine::Log::Contains("does not compile"));
    EXPECT_FALSE(engine::Log::Contains("not found"));
}

TEST_F(GalleryRender, APointLightBrightensTheFloorNearItAndNotFarAway) {
    engine::GameObject& red = Find("/Lights/Red");
    const glm::vec3 under(-2.1f, 0.0f, 0.0f), farAway(-2.5f, 0.0f, 10.0f);
    const Pixels lit = Draw();
    red.SetActive(false);
    const Pixels dark = Draw();
    const glm::u8vec4 nearLit = PixelOf(lit, under), nearDark = PixelOf(dark, under);
    EXPECT_GT(nearLit.r, nearDark.r + 100) << "lit " << Describe(nearLit) << " dark " << Describe(nearDark);
    EXPECT_GT(nearLit.r, nearLit.g + 60) << "the light is red " << Describe(nearLit);
    const glm::u8vec4 farLit = PixelOf(lit, farAway), farDark = PixelOf(dark, farAway);
    EXPECT_NEAR(Brightness(farLit), Brightness(farDark), 3) << Describe(farLit) << " " << Describe(farDark);

    // Its intensity (a tween's target) shows as well: dimmed, the floor under it is darker.
    red.SetActive(true);
    red.GetComponent<engine::Light>()->intensity = 2.0f;
    const glm::u8vec4 dimmed = PixelOf(Draw(), under);
    EXPECT_LT(dimmed.r, nearLit.r - 40) << Describe(dimmed);
    EXPECT_GT(dimmed.r, nearDark.r + 20) << Describe(dimmed);
}

TEST_F(GalleryRender, FogDarkensFarObjectsMoreThanNearOnes) {
    // The middles of the nearest and the farthest white posts.
    const glm::vec3 nearPost(3.5f, 0.75f, 8.0f), farPost(3.5f, 0.75f, 44.0f);
    const Pixels fogged = Draw();
    engine::RenderSettings::Active()->fog.enabled = false;
    const Pixels clear = Draw();
    const int nearLoss = Brightness(PixelOf(clear, nearPost)) - Brightness(PixelOf(fogged, nearPost));
    const int farLoss = Brightness(PixelOf(clear, farPost)) - Brightness(PixelOf(fogged, farPost));
    EXPECT_GT(farLoss, 150) << "far post clear " << Describe(PixelOf(clear, farPost)) << " fogged "
                            << Describe(PixelOf(fogged, farPost));
    EXPECT_GT(farLoss, nearLoss + 100) << "near loss " << nearLoss;
}

TEST_F(GalleryRender, TheMonitorShowsWhatTheOtherCameraSees) {
    const glm::vec3 screenMiddle(-2.6f, 2.6f, 7.0f);
    const glm::u8vec4 shown = PixelOf(Draw(), screenMiddle);
    // The other camera looks at a magenta box; the main camera cannot see that box at all.
    EXPECT_GT(shown.r, 150) << Describe(shown);
    EXPECT_GT(shown.b, 150) << Describe(shown);
    EXPECT_LT(shown.g, 90) << Describe(shown);
    auto* other = Find("/MonitorStudio/MonitorCamera").GetComponent<engine::Camera>();
    EXPECT_EQ(other->lastRenderedFrame(), game->world.time.frameCount);

    // The box turns green: the screen follows while the camera runs, and keeps its last
    // picture once the camera is switched off.
    Find("/MonitorStudio/Subject").GetComponent<engine::MeshRenderer>()->material.emission = {0, 1, 0, 1};
    const glm::u8vec4 green = PixelOf(Draw(), screenMiddle);
    EXPECT_GT(green.g, 150) << Describe(green);
    EXPECT_LT(green.r, 90) << Describe(green);
    other->SetEnabled(false);
    Find("/MonitorStudio/Subject").GetComponent<engine::MeshRenderer>()->material.emission = {1, 0, 1, 1};
    const glm::u8vec4 still = PixelOf(Draw(), screenMiddle);
    EXPECT_GT(still.g, 150) << "a switched-off camera leaves its last picture " << Describe(still);
    EXPECT_EQ(renderer->stats().textureCameras, 0);
}

TEST_F(GalleryRender, TextStandsInTheRoomAndCanBeHidden) {
    auto* sign = Find("/Sign").GetComponent<engine::WorldText>();
    const Pixels shown = Draw();  // the first frame sizes the screen the points are projected on
    const glm::vec3 middle(0.0f, 4.6f, 6.0f);
    const glm::ivec2 c = At(middle);
    // The lettering's box: about 0.9 high and 5 wide in the room.
    const glm::ivec2 corner = At(middle + glm::vec3(2.5f, 0.45f, 0.0f));
    const glm::ivec2 half = glm::abs(corner - c);
    auto changed = [&](const Pixels& a, const Pixels& b) {
        int count = 0;
        for (int y = c.y - half.y; y <= c.y + half.y; ++y)
            for (int x = c.x - half.x; x <= c.x + half.x; ++x)
                if (std::abs(Brightness(a.At(x, y)) - Brightness(b.At(x, y))) > 90) ++count;
        return count;
    };
    sign->visible = false;
    const Pixels hidden = Draw();
    EXPECT_GT(changed(shown, hidden), 300) << "no lettering in " << half.x * 2 << " x " << half.y * 2;
    EXPECT_EQ(renderer->stats().texts, 0);

    // Standing behind the rimmed capsule's place, the text is hidden by what is in front of it.
    sign->visible = true;
    sign->gameObject().transform().SetPosition({0.0f, 3.4f, 30.0f});
    engine::GameObject* wall = game->world.scenes.activeScene()->CreateObject("Wall");
    wall->transform().SetPosition({0.0f, 3.4f, 20.0f});
    wall->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Box)->SetSize({12.0f, 6.0f, 0.2f});
    const Pixels behind = Draw();
    sign->visible = false;
    const Pixels none = Draw();
    const glm::ivec2 farC = At({0.0f, 3.4f, 30.0f});
    int differing = 0;
    for (int y = farC.y - 20; y <= farC.y + 20; ++y)
        for (int x = farC.x - 60; x <= farC.x + 60; ++x)
            if (behind.At(x, y) != none.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "text behind a wall shows through it";
}

}  // namespace
