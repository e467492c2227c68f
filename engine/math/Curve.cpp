#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Key> initial) {
    for (const Key& key : initial) AddKey(key);
}

Curve Curve::Linear(const std::vector<std::pair<float, float>>& points) {
    Curve curve;
    for (const auto& [time, value] : points) curve.AddKey({time, value, 0.0f, 0.0f});
    // Each key's tangents are the slopes of its neighbouring segments, which makes the Hermite
    // segments straight lines.
    std::vector<Key>& k = curve.keys;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const float span = k[i + 1].time - k[i].time;
        const float slope = span > 0.0f ? (k[i + 1].value - k[i].value) / span : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    if (!k.empty()) {
        k.front().inTangent = k.front().outTangent;
        k.back().outTangent = k.back().inTangent;
    }
    return curve;
}

bool Curve::AddKey(const Key& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.inTangent) ||
        !std::isfinite(key.outTangent))
        return false;
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float time, const Key& k) { return time < k.time; });
    keys.insert(at, key);
    return true;
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (!(t > keys.front().time)) return keys.front().value;
    if (!(t < keys.back().time)) return keys.back().value;

    // First key strictly after t; the segment is [hi - 1, hi]. Both exist because t lies inside.
    const auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    const Key& k0 = *(hi - 1);
    const Key& k1 = *hi;
    const float span = k1.time - k0.time;  // > 0: k1 lies after t, k0 at or before it

    const float s = (t - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
