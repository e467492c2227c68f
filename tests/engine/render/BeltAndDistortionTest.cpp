/*
 * Checks two animated components: a belt of rocks laid out from its fields and a seed, and a
 * distortion that moves vertices by a wave. Time advances through Frame and Frames, at 60 frames
 * to the second. The belt keeps its layout until a field changes, while the distortion's strength
 * moves between 0 and 1 over its fade time. RenderFrame::Collect shows which of them would reach
 * the renderer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/AsteroidBelt.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

using BeltTest = test::RenderFixture;
using DistortionTest = test::RenderFixture;

// Leaves out the height, because the ring's radii are measured from the vertical axis.
float Distance(const AsteroidBelt::Rock& rock) {
    return glm::length(glm::vec2(rock.position.x, rock.position.z));
}

TEST_F(BeltTest, RocksFillTheRingTheFieldsDescribeAndTheSameSeedGivesTheSameBelt) {
    auto* belt = scene().CreateObject("Belt")->AddComponent<AsteroidBelt>();
    belt->asteroidCount = 300;
    belt->innerRadius = 2.0f;
    belt->outerRadius = 3.0f;
    belt->thickness = 0.4f;
    belt->asteroidRadiusMin = 0.05f;
    belt->asteroidRadiusMax = 0.1f;
    const std::vector<AsteroidBelt::Rock> rocks = belt->Rocks();
    ASSERT_EQ(rocks.size(), 300u);
    for (const AsteroidBelt::Rock& rock : rocks) {
        EXPECT_GE(Distance(rock), 2.0f - 1e-4f);
        EXPECT_LE(Distance(rock), 3.0f + 1e-4f);
        // Thickness is the full height of the belt: 0.4 allows 0.2 above and 0.2 below the middle
        // plane.
        EXPECT_LE(std::abs(rock.position.y), 0.2f + 1e-5f);
        EXPECT_GE(rock.radius, 0.05f);
        EXPECT_LE(rock.radius, 0.1f);
    }

    auto* twin = scene().CreateObject("Twin")->AddComponent<AsteroidBelt>();
    twin->asteroidCount = 300;
    twin->innerRadius = 2.0f;
    twin->outerRadius = 3.0f;
    twin->thickness = 0.4f;
    twin->asteroidRadiusMin = 0.05f;
    twin->asteroidRadiusMax = 0.1f;
    // Compared exactly, not nearly: equal fields and the same default seed must repeat the same
    // numbers, with no random state shared between belts.
    EXPECT_EQ(twin->Rocks()[17].position, rocks[17].position);
    twin->seed = 2;
    EXPECT_NE(twin->Rocks()[17].position, rocks[17].position);
    EXPECT_EQ(RenderFrame::Collect(world).belts.size(), 2u);
}

TEST_F(BeltTest, AChangedFieldLaysTheBeltOutAgainAndMovesEachRockALittle) {
    auto* belt = scene().CreateObject("Belt")->AddComponent<AsteroidBelt>();
    belt->asteroidCount = 50;
    belt->innerRadius = 10.0f;
    belt->outerRadius = 20.0f;
    belt->radiusBias = 0.25f;
    const std::vector<AsteroidBelt::Rock> before = belt->Rocks();
    // Read after Rocks(), so that the first layout is already counted.
    const int layouts = belt->layoutCount();
    Frames(3);
    EXPECT_EQ(belt->layoutCount(), layouts);  // nothing changed, nothing redone

    // A tween of the bias from 0.25 towards 1.25 draws rocks in towards the inner edge.
    belt->radiusBias = 0.3f;
    Frame();
    EXPECT_EQ(belt->layoutCount(), layouts + 1);
    const std::vector<AsteroidBelt::Rock> after = belt->Rocks();
    float average = 0.0f, averageBefore = 0.0f;
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_LE(Distance(after[i]), Distance(before[i]) + 1e-3f);
        // Each rock keeps its own random draw when a field changes. With new draws, rocks in a
        // ring of outer radius 20 could jump by up to 40 units, far over this limit.
        EXPECT_LT(glm::distance(after[i].position, before[i].position), 1.5f);
        average += Distance(after[i]);
        averageBefore += Distance(before[i]);
    }
    // The checks in the loop would also pass if no rock had moved; the averages prove that some
    // did.
    EXPECT_LT(average, averageBefore);

    // More rocks keep the first ones where they were.
    belt->asteroidCount = 80;
    // Rocks() takes up the new count at once, with no frame in between. Index 49 is the last of
    // the first 50 rocks.
    ASSERT_EQ(belt->Rocks().size(), 80u);
    EXPECT_EQ(belt->Rocks()[49].position, after[49].position);
    // A negative count means an empty belt; turned into an unsigned size it would be huge.
    belt->asteroidCount = -5;
    EXPECT_TRUE(belt->Rocks().empty());
}

TEST_F(BeltTest, TheBeltTurnsAtItsSpeedAboutItsAxis) {
    GameObject* object = scene().CreateObject("Belt");
    object->transform().SetPosition({0, 5, 0});
    auto* belt = object->AddComponent<AsteroidBelt>();
    belt->asteroidCount = 1;
    belt->speed = 90.0f;
    const AsteroidBelt::Rock rock = belt->Rocks()[0];
    // The rock's own position does not turn; the matrix adds the belt's rotation and the object's
    // position. Column 3 of a glm matrix is the translation.
    const glm::vec3 start = glm::vec3(belt->RockMatrix(rock)[3]);
    // Sixty frames make one second, so 90 degrees a second gives a quarter turn.
    Frames(60);
    EXPECT_NEAR(belt->rotation(), 90.0f, 0.01f);
    const glm::vec3 later = glm::vec3(belt->RockMatrix(rock)[3]);
    EXPECT_NEAR(later.y, start.y, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec2(later.x, later.z)), glm::length(glm::vec2(start.x, start.z)), 1e-3f);
    // The belt's axis runs through x = 0, z = 0, so these vectors start at the axis, and a dot
    // product of 0 means a right angle between them.
    EXPECT_NEAR(glm::dot(glm::vec2(later.x, later.z), glm::vec2(start.x, start.z)), 0.0f, 1e-2f);
}

TEST_F(DistortionTest, TheWobbleFadesInAndOutOverTheFadeTime) {
    // Inactive while the fields are set, so that the component wakes already switched off and
    // starts at strength 0. One that wakes switched on starts at full strength.
    GameObject* object = Inactive("Haze");
    auto* distortion = object->AddComponent<MeshDistortion>();
    distortion->active = false;
    distortion->fadeTime = 0.5f;
    distortion->amplitude = 0.2f;
    object->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(distortion->strength(), 0.0f);
    EXPECT_EQ(distortion->Offset({0.3f, 0.1f, 0.7f}), glm::vec3(0.0f));
    EXPECT_TRUE(RenderFrame::Collect(world).distortions.empty());

    distortion->SetActive(true);
    Frames(15);  // a quarter second: half way in
    EXPECT_NEAR(distortion->strength(), 0.5f, 1e-3f);
    // The amplitude is scaled by the strength: 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(distortion->EffectiveAmplitude(), 0.1f, 1e-3f);
    EXPECT_EQ(RenderFrame::Collect(world).distortions.size(), 1u);
    // Another half second, although a quarter would do: the strength has to stop at 1.
    Frames(30);
    EXPECT_FLOAT_EQ(distortion->strength(), 1.0f);

    distortion->SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(distortion->strength(), 0.0f);
}

TEST_F(DistortionTest, AVertexMovesByTheWaveOfItsPositionAndTime) {
    auto* distortion = scene().CreateObject("Field")->AddComponent<MeshDistortion>();
    distortion->amplitude = 0.1f;
    distortion->frequency = 2.0f;
    distortion->speed = 3.0f;
    Frame();
    ASSERT_FLOAT_EQ(distortion->strength(), 1.0f);  // authored on: there from the start
    const glm::vec3 p(0.25f, 0.5f, -0.4f);
    const float phase = 3.0f * distortion->time();
    const glm::vec3 offset = distortion->Offset(p);
    // The x offset depends on the vertex's y: 0.1 * sin(2 * 0.5 + phase).
    EXPECT_NEAR(offset.x, 0.1f * std::sin(2.0f * p.y + phase), 1e-5f);
    // Each axis moves by at most the amplitude, so the length stays within 0.1 * sqrt(3), about
    // 0.173.
    EXPECT_LE(glm::length(offset), 0.1f * std::sqrt(3.0f) + 1e-5f);
    Frames(5);
    EXPECT_NE(distortion->Offset(p), offset);  // it moves with time
    // With no fade time the change is complete after one frame, and the zero must not end up as a
    // divisor.
    distortion->fadeTime = 0.0f;
    distortion->SetActive(false);
    Frame();
    EXPECT_EQ(distortion->Offset(p), glm::vec3(0.0f));
}

}  // namespace
