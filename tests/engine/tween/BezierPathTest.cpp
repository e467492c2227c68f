/*
 * Checks how a cubic Bezier path validates its control points and turns a fraction of its length
 * into a position. Evaluate(segment, u) gives the raw curve at a segment's own parameter, while
 * PointAt(f) goes by distance travelled, and the later tests play one against the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/BezierPath.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BezierPath, NeedsThreePointsPerSegmentPlusOne) {
    struct Case {
        size_t points;
        bool valid;
        size_t segments;
    };
    // Neighbouring segments share an end point, so two need 3 * 2 + 1 = 7 points. Five points
    // report no segments at all, not the one their first four could form.
    for (const Case& c : {Case{0, false, 0}, Case{3, false, 0}, Case{4, true, 1}, Case{5, false, 0},
                          Case{7, true, 2}, Case{10, true, 3}}) {
        BezierPath path(std::vector<glm::vec3>(c.points, glm::vec3(1.0f)));
        EXPECT_EQ(path.Valid(), c.valid) << c.points << " points";
        EXPECT_EQ(path.SegmentCount(), c.segments) << c.points << " points";
    }
}

TEST(BezierPath, StartsAndEndsOnItsEndPoints) {
    BezierPath path({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, -2, 0}, {7, -2, 0}, {8, 0, 1}});
    ExpectNear(path.PointAt(0.0f), {0, 0, 0}, 1e-6f);
    ExpectNear(path.PointAt(1.0f), {8, 0, 1}, 1e-6f);
    // Fractions outside 0 to 1 stick to the nearer end instead of extrapolating.
    ExpectNear(path.PointAt(-1.0f), {0, 0, 0}, 1e-6f);
    ExpectNear(path.PointAt(2.0f), {8, 0, 1}, 1e-6f);
}

TEST(BezierPath, AStraightPathIsAsLongAsTheLineAndWalksItEvenly) {
    // Control points bunched at the start: the curve's own parameter crawls there.
    BezierPath path({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    // Here x = 0.375 * 0.1 + 0.375 * 0.2 + 0.125 * 10 = 1.3625.
    EXPECT_LT(path.Evaluate(0, 0.5f).x, 2.0f);  // the raw curve is far from halfway at u = 0.5
    for (float f : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) ExpectNear(path.PointAt(f), {10 * f, 0, 0}, 0.02f);
}

TEST(BezierPath, HalfTheLengthOfASymmetricCurveIsItsMiddle) {
    BezierPath path({{-2, 0, 0}, {-2, 3, 0}, {2, 3, 0}, {2, 0, 0}});
    ExpectNear(path.PointAt(0.5f), path.Evaluate(0, 0.5f), 1e-3f);
    // The height is 0.375 * 3 + 0.375 * 3 = 2.25, as both end points lie at y = 0.
    ExpectNear(path.PointAt(0.5f), {0, 2.25f, 0}, 1e-3f);
}

}  // namespace
