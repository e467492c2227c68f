#pragma once
// A ring of rocks about the object's y axis, turning at `speed`. The layout comes from the
// seed: each rock draws its own numbers in a fixed order, so the same fields always give the
// same belt, a larger count only adds rocks, and a field that moves a little (a tween of the
// outer radius or the bias) moves every rock a little. Any change of a field lays the belt out
// again before its next use.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AsteroidBelt : public Component {
public:
    struct Rock {
        glm::vec3 position{0.0f};  // in the belt's frame before its turn
        float radius = 0.0f;
        glm::vec3 axis{0.0f, 1.0f, 0.0f};  // the rock's own tilt
        float angle = 0.0f;                // degrees about `axis`
    };

    // Scene data.
    int asteroidCount = 100;
    float innerRadius = 4.0f;
    float outerRadius = 6.0f;
    // How rocks spread across the ring: distance = inner + (outer - inner) * u^bias for an even
    // u, so 1 is even, below 1 crowds the outer edge and above 1 the inner one.
    float radiusBias = 1.0f;
    float thickness = 1.0f;  // height of the band the rocks sit in
    float asteroidRadiusMin = 0.05f;
    float asteroidRadiusMax = 0.15f;
    float speed = 10.0f;  // degrees per second about the object's y axis
    uint32_t seed = 1;
    glm::vec4 color{0.55f, 0.5f, 0.45f, 1.0f};

    // The layout for the current fields.
    const std::vector<Rock>& Rocks();
    // The belt's turn so far, degrees.
    float rotation() const { return turned; }
    // How many times the belt has been laid out.
    int layoutCount() const { return layouts; }
    // A rock's placement in world space (unit sphere to the rock).
    glm::mat4 RockMatrix(const Rock& rock) const;

    void Update() override;

    // More rocks than any belt needs; a larger count is a slip in the data.
    static constexpr int MaxAsteroids = 20000;

private:
    struct Fields {
        int count;
        float inner, outer, bias, thickness, smallest, largest;
        uint32_t seed;
        bool operator==(const Fields&) const = default;
    };
    Fields Current() const;
    void Layout();

    std::vector<Rock> rocks;
    Fields laidOut{-1, 0, 0, 0, 0, 0, 0, 0};
    float turned = 0.0f;
    int layouts = 0;
};

}  // namespace engine
