/*
 * Answers where a line's points lie in the world and how it looks along its length. Fractions
 * gives each point its share of the length, on the same 0 to 1 scale that ColorAt and WidthAt
 * take.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

// An index outside the list is ignored; setting a position never adds a point.
void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (const glm::vec3& p : points) world.push_back(transform().TransformPoint(p));
    return world;
}

std::vector<float> LineRenderer::Fractions() const {
    const std::vector<glm::vec3> world = WorldPoints();
    const size_t n = world.size();
    std::vector<float> fractions(n, 0.0f);
    if (n < 2) return fractions;
    float total = 0.0f;
    for (size_t i = 1; i < n; ++i) {
        total += glm::distance(world[i - 1], world[i]);
        fractions[i] = total;
    }
    // The closing piece counts towards a loop's length, so the last point stays short of 1: the
    // corners of a square get 0, 0.25, 0.5 and 0.75.
    const float closing = loop ? glm::distance(world[n - 1], world[0]) : 0.0f;
    const float length = total + closing;
    // Points that all coincide have no length to divide by, so they are spaced by index: three of
    // them get 0, 0.5 and 1 on an open line.
    for (size_t i = 0; i < n; ++i)
        fractions[i] = length > 1e-6f ? fractions[i] / length
                                      : static_cast<float>(i) / static_cast<float>(loop ? n : n - 1);
    return fractions;
}

glm::vec4 LineRenderer::ColorAt(float fraction) const {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // Emission is added after the tint, so a black line can still glow, while alpha comes from the
    // tint alone.
    const glm::vec4 tinted = glm::mix(startColor, endColor, t) * material.color;
    return {glm::vec3(tinted) + glm::vec3(material.emission), tinted.a};
}

float LineRenderer::WidthAt(float fraction) const {
    return glm::mix(startWidth, endWidth, std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace engine
