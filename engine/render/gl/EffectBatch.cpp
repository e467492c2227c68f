#include "engine/render/gl/EffectBatch.h"

#include <cstddef>

#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/scene/Transform.h"

namespace engine {

EffectBatch::~EffectBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

bool EffectBatch::Init() {
    if (!program.Build("effect", shaders::kEffectVertex, shaders::kEffectFragment)) return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    return true;
}

void EffectBatch::Begin(const glm::vec3& eyePosition, const glm::vec3& cameraRight,
                        const glm::vec3& cameraUp) {
    eye = eyePosition;
    right = cameraRight;
    up = cameraUp;
    strips.clear();
    sprites.clear();
}

void EffectBatch::AddParticles(const ParticleSystem& system) {
    const bool local = system.simulationSpace == SimulationSpace::Local;
    const glm::mat4& toWorld = system.transform().localToWorldMatrix();
    for (const ParticleSystem::Particle& p : system.particles()) {
        const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const glm::vec3 r = right * (p.size * 0.5f);
        const glm::vec3 u = up * (p.size * 0.5f);
        const Vertex a{centre - r - u, p.color, {0, 0}}, b{centre + r - u, p.color, {1, 0}};
        const Vertex c{centre + r + u, p.color, {1, 1}}, d{centre - r + u, p.color, {0, 1}};
        sprites.insert(sprites.end(), {a, b, c, a, c, d});
    }
}

void EffectBatch::AddLine(const LineRenderer& line) {
    Strip(line.WorldPoints(), line.loop, line.width, line.color, eye, strips);
}

void EffectBatch::AddBolt(const LightningBolt& bolt) {
    const Transform& t = bolt.transform();
    const glm::vec3 start = t.TransformPoint(bolt.start);
    const glm::vec3 end = t.TransformPoint(bolt.end);
    const int segments = glm::clamp(bolt.segments, 1, 256);
    const glm::vec3 along = end - start;
    // Sideways axes for the jitter: any two perpendicular to the arc.
    glm::vec3 side = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f));
    if (glm::dot(side, side) < 1e-10f) side = glm::cross(along, glm::vec3(1.0f, 0.0f, 0.0f));
    if (glm::dot(side, side) < 1e-10f) return;  // no length
    side = glm::normalize(side);
    const glm::vec3 other = glm::normalize(glm::cross(along, side));
    std::uniform_real_distribution<float> offset(-bolt.jitter, bolt.jitter);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        glm::vec3 p = start + along * (static_cast<float>(i) / static_cast<float>(segments));
        if (i > 0 && i < segments) p += side * offset(jitter) + other * offset(jitter);
        points.push_back(p);
    }
    Strip(points, false, bolt.width, bolt.color, eye, strips);
}

void EffectBatch::Strip(const std::vector<glm::vec3>& points, bool loop, float width, const glm::vec4& color,
                        const glm::vec3& eyePosition, std::vector<Vertex>& out) {
    const size_t n = points.size();
    if (n < 2 || !(width > 0.0f)) return;
    const size_t count = loop ? n + 1 : n;
    auto at = [&](size_t i) -> const glm::vec3& { return points[i % n]; };
    std::vector<glm::vec3> left(count), rightSide(count);
    glm::vec3 lastSide(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3& p = at(i);
        glm::vec3 tangent;
        if (loop)
            tangent = at(i + 1) - at(i + n - 1);
        else
            tangent = (i + 1 < n ? at(i + 1) : p) - (i > 0 ? at(i - 1) : p);
        glm::vec3 side = glm::cross(tangent, eyePosition - p);
        // A segment pointing at the eye has no sideways direction; keep the last one.
        side = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : lastSide;
        lastSide = side;
        left[i] = p - side * (width * 0.5f);
        rightSide[i] = p + side * (width * 0.5f);
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        const Vertex a{left[i], color, {0, 0}}, b{rightSide[i], color, {0, 1}};
        const Vertex c{rightSide[i + 1], color, {1, 1}}, d{left[i + 1], color, {1, 0}};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void EffectBatch::Upload(const std::vector<Vertex>& vertices, int round) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    program.Set("uRound", round);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void EffectBatch::Draw(const glm::mat4& viewProjection) {
    if ((strips.empty() && sprites.empty()) || !program.Use()) return;
    program.Set("uViewProjection", viewProjection);
    glBindVertexArray(vao);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Upload(strips, 0);
    Upload(sprites, 1);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
