// The effects of the engine gallery as the window shows them: the belt, the bolt, the line, the
// rope, the wobbling ball and the banner, loaded from the gallery's scene data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/ClothSolver.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/AsteroidBelt.h"
#include "engine/render/Camera.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Scene.h"
#include "tests/engine/gl/GallerySceneTest.h"

namespace {

using engine::GlRenderer;
using Pixels = GlRenderer::Pixels;
using gl_test::Describe;

int Brightness(glm::u8vec4 p) { return (p.r + p.g + p.b) / 3; }

class GalleryEffects : public gl_test::GallerySceneTest {};

TEST_F(GalleryEffects, EveryEffectIsThereAndDrawn) {
    game->Frames(60);
    auto* bolt = Get<engine::LightningBolt>("/Effects/Bolt");
    auto* belt = Get<engine::AsteroidBelt>("/Effects/StarsBelt");
    auto* rope = Get<engine::RopeSolver>("/Effects/Rope");
    auto* banner = Get<engine::ClothSolver>("/Effects/Banner");
    auto* wobble = Get<engine::MeshDistortion>("/Effects/Wobbly");
    ASSERT_TRUE(bolt && belt && rope && banner && wobble);
    EXPECT_TRUE(bolt->isPlaying());
    EXPECT_EQ(belt->Rocks().size(), 160u);
    EXPECT_TRUE(rope->Built());
    EXPECT_TRUE(banner->Built());
    EXPECT_FLOAT_EQ(wobble->strength(), 1.0f);

    const Pixels shown = Draw();
    EXPECT_FALSE(engine::Log::Contains("OpenGL reported error"));
    const glm::vec3 joint = bolt->points()[bolt->points().size() / 2];
    const glm::vec3 sag = rope->positions[rope->positions.size() / 2];
    const glm::u8vec4 arc = PixelOf(shown, joint);
    EXPECT_GT(Brightness(arc), 150) << "the bolt's middle joint " << Describe(arc);
    const glm::u8vec4 cable = PixelOf(shown, sag);

    // Stopped, and hidden, the same places show what is behind them.
    bolt->Stop();
    rope->gameObject().SetActive(false);
    const Pixels bare = Draw();
    EXPECT_LT(Brightness(PixelOf(bare, joint)), Brightness(arc) - 50) << Describe(PixelOf(bare, joint));
    EXPECT_NE(PixelOf(bare, sag), cable) << "the rope's lowest link " << Describe(cable);
}

}  // namespace
