#pragma once
// A keyed function of one variable (pitch by look height, distance by pitch, ease shapes): cubic
// Hermite between keys, the end values held outside the keyed range.
#include <utility>
#include <vector>

namespace engine {

class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key
        float outTangent = 0.0f;  // slope leaving the key
    };

    Curve() = default;
    explicit Curve(std::vector<Key> initial);  // sorted by time; bad keys dropped as in AddKey

    // Straight segments through (time, value) points, as authored data writes them: [[t, v], ...].
    static Curve Linear(const std::vector<std::pair<float, float>>& points);

    // Inserts a key in time order (after keys of the same time). A key with a non-finite field is
    // refused, since it would poison every evaluation.
    bool AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    // The curve's value at t. No keys gives 0; callers that want "no curve means identity" check
    // Empty() first. A NaN t gives the first key's value.
    float Evaluate(float t) const;

private:
    std::vector<Key> keys;
};

}  // namespace engine
