/*
 * Turns a chain of cubic curves into a table of running arc lengths, so a distance can be mapped
 * back to a segment and its parameter. The constructor fills the table by summing short chords;
 * PointAtDistance searches it and passes the result to Evaluate. A wrong number of control points
 * leaves the table empty, which is what Valid tests.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>

namespace engine {

BezierPath::BezierPath(std::vector<glm::vec3> controlPoints, int samplesPerSegment)
    : points(std::move(controlPoints)), samples(std::max(samplesPerSegment, 1)) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) return;
    const size_t segments = (points.size() - 1) / 3;
    cumulative.reserve(segments * samples + 1);
    // Must come before the sampling loop: Evaluate clamps the segment through SegmentCount, which
    // is 0 while the table is empty, so every segment would be measured as the first.
    cumulative.push_back(0.0f);
    glm::vec3 previous = points.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= samples; ++i) {
            const glm::vec3 p = Evaluate(s, static_cast<float>(i) / samples);
            cumulative.push_back(cumulative.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

glm::vec3 BezierPath::Evaluate(size_t segment, float u) const {
    if (points.empty()) return glm::vec3(0.0f);
    segment = std::min(segment, SegmentCount() == 0 ? 0 : SegmentCount() - 1);
    if (points.size() < 3 * segment + 4) return points.front();
    // Neighbouring segments share an end point, hence the step of 3: segment 1 uses points 3 to 6.
    const glm::vec3* p = &points[3 * segment];
    const float v = 1.0f - u;
    return v * v * v * p[0] + 3.0f * v * v * u * p[1] + 3.0f * v * u * u * p[2] + u * u * u * p[3];
}

glm::vec3 BezierPath::PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }

glm::vec3 BezierPath::PointAtDistance(float distance) const {
    if (!Valid()) return points.empty() ? glm::vec3(0.0f) : points.front();
    // Written this way round so that NaN also gives the start.
    if (!(distance > 0.0f)) return points.front();
    if (distance >= cumulative.back()) return points.back();
    // The first sample at or past the distance, and how far between it and the one before.
    const size_t hi = static_cast<size_t>(std::lower_bound(cumulative.begin(), cumulative.end(), distance) -
                                          cumulative.begin());
    // The distance is above 0, the table's first entry, so hi is at least 1. With 64 samples, lo =
    // 70 means segment 1, sample 6, and u = (6 + within) / 64.
    const size_t lo = hi - 1;
    const float span = cumulative[hi] - cumulative[lo];
    const float within = span > 0.0f ? (distance - cumulative[lo]) / span : 0.0f;
    const size_t segment = lo / samples;
    const float u = (static_cast<float>(lo % samples) + within) / samples;
    return Evaluate(segment, u);
}

}  // namespace engine
