#pragma once
// A chain of cubic Bézier segments (points p0 c0 c1 p1 c2 c3 p2 ...: 3n + 1 control points),
// walked by arc length so a point moved along it goes at even speed however the control
// points bunch up.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class BezierPath {
public:
    BezierPath() = default;
    // samplesPerSegment sets the arc-length table's resolution; 64 keeps the speed within a
    // percent even where the control points bunch up.
    explicit BezierPath(std::vector<glm::vec3> controlPoints, int samplesPerSegment = 64);

    // True with at least one whole segment (4, 7, 10, ... control points).
    bool Valid() const { return !cumulative.empty(); }
    size_t SegmentCount() const { return Valid() ? (points.size() - 1) / 3 : 0; }
    const std::vector<glm::vec3>& ControlPoints() const { return points; }
    float Length() const { return Valid() ? cumulative.back() : 0.0f; }

    // The point a given fraction (0..1) of the length along, and at a distance from the start.
    glm::vec3 PointAt(float fraction) const;
    glm::vec3 PointAtDistance(float distance) const;
    // The curve at its own parameter u (0..1) of one segment; uneven in speed.
    glm::vec3 Evaluate(size_t segment, float u) const;

private:
    std::vector<glm::vec3> points;
    std::vector<float> cumulative;  // arc length at each sample, starting at 0
    int samples = 0;
};

}  // namespace engine
