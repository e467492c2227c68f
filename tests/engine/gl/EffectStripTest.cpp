// Lines as flat strips turned to the camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gl/EffectBatch.h"

namespace {

using Vertex = engine::EffectBatch::Vertex;

// Hands short point lists to EffectBatch::Strip and checks the vertices left in the output vector:
// how many there are, six for each segment, and where they sit around the line as seen from the
// eye.
TEST(LineStrips, AreAsWideAsTheLineAndFaceTheEye) {
    std::vector<Vertex> out;
    const glm::vec3 eye(0.0f, 0.0f, -10.0f);
    engine::EffectBatch::Strip({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, 0.2f, glm::vec4(1.0f), eye, out);
    ASSERT_EQ(out.size(), 12u);  // two segments, two triangles each
    for (const Vertex& v : out) {
        // The line runs along x and the eye looks along z, so the width can only spread along y:
        // 0.2 wide puts vertices at 0.1 and -0.1.
        EXPECT_NEAR(std::abs(v.position.y), 0.1f, 1e-6f);  // half the width either side
        EXPECT_NEAR(v.position.z, 0.0f, 1e-6f);            // across the view, not towards the eye
    }
}

TEST(LineStrips, ALoopJoinsItsEnds) {
    std::vector<Vertex> open, closed;
    const std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    engine::EffectBatch::Strip(square, false, 0.1f, glm::vec4(1.0f), {0.5f, 0.5f, -5.0f}, open);
    engine::EffectBatch::Strip(square, true, 0.1f, glm::vec4(1.0f), {0.5f, 0.5f, -5.0f}, closed);
    // Four points left open make three segments, 18 vertices; the loop adds the one from the last
    // point back to the first, making 24.
    EXPECT_EQ(open.size(), 3u * 6u);
    EXPECT_EQ(closed.size(), 4u * 6u);
}

TEST(LineStrips, NothingForTooFewPointsOrNoWidth) {
    std::vector<Vertex> out;
    engine::EffectBatch::Strip({{0, 0, 0}}, false, 0.1f, glm::vec4(1.0f), {0, 0, -1}, out);
    engine::EffectBatch::Strip({{0, 0, 0}, {1, 0, 0}}, false, 0.0f, glm::vec4(1.0f), {0, 0, -1}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
