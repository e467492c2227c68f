#pragma once
// A polyline drawn as a flat strip turned towards the camera: ropes, aim lines, light rays.
// Colour and width run from the start values at the first point to the end values at the
// last, by distance along the line; the material tints the strip and its emission adds light,
// and a script may swap the material for another.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    bool useWorldSpace = true;  // points are world positions; off: local to the object
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    Material material;
    bool loop = false;  // joins the last point back to the first

    void SetPositions(std::vector<glm::vec3> positions) { points = std::move(positions); }
    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count) { points.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    // Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // Both ends at once.
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const glm::vec4& color) { startColor = endColor = color; }
    void SetMaterial(const Material& replacement) { material = replacement; }

    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPoints() const;
    // Where each point lies along the line, 0 at the first and 1 at the last, by distance in
    // world space (evenly by index when the line has no length). A loop's closing segment
    // counts, so its last point is short of 1.
    std::vector<float> Fractions() const;
    // The drawn colour and width at a fraction along the line; the material's colour tints,
    // its emission adds.
    glm::vec4 ColorAt(float fraction) const;
    float WidthAt(float fraction) const;
};

}  // namespace engine
