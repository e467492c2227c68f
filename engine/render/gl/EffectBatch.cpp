/*
 * Gathers a frame's transparent effects as plain triangle lists and draws them in up to three
 * calls. Begin stores the camera axes and empties the lists, the Add methods turn particles,
 * lines, bolts and glows into world-space vertices using those axes, and Draw sends each list
 * through one shared vertex buffer. Init must have succeeded before Draw, and Begin must come
 * before the Add calls, since the geometry is turned towards the eye as it is added.
 */
#include "engine/render/gl/EffectBatch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/scene/Transform.h"

namespace engine {

// Handles are zero until Init creates them; once they exist, the GL context must still be current
// here.
EffectBatch::~EffectBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

bool EffectBatch::Init() {
    if (!program.Build("effect", shaders::kEffectVertex, shaders::kEffectFragment)) return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    // The vertex array remembers the buffer bound at each glVertexAttribPointer call, so both are
    // bound before the attributes are described.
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
    glows.clear();
}

void EffectBatch::AddGlow(const glm::vec3& centre, float radius, const glm::vec4& color) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0f)) return;
    glm::vec3 toEye = eye - centre;
    // With radius 2, a glow 10 units away is moved to 8 units from the eye, while one 3 units away
    // stays at its centre. The test also keeps the division by distance away from zero.
    const float distance = glm::length(toEye);
    // Never past the eye: a glow the camera stands in is left where it is.
    const glm::vec3 middle = distance > radius * 2.0f ? centre + toEye / distance * radius : centre;
    const glm::vec3 r = right * radius;
    const glm::vec3 u = up * radius;
    const Vertex a{middle - r - u, color, {0, 0}}, b{middle + r - u, color, {1, 0}};
    const Vertex c{middle + r + u, color, {1, 1}}, d{middle - r + u, color, {0, 1}};
    glows.insert(glows.end(), {a, b, c, a, c, d});
}

void EffectBatch::AddParticles(const ParticleSystem& system) {
    const bool local = system.simulationSpace == SimulationSpace::Local;
    // Local particles have just their position taken through the transform; p.size is used as it
    // is in both spaces.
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

// Samples width and colour at each fraction. Strip needs one of each per point and adds nothing if
// the counts differ.
void EffectBatch::AddLine(const LineRenderer& line) {
    const std::vector<float> fractions = line.Fractions();
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    widths.reserve(fractions.size());
    colors.reserve(fractions.size());
    for (float f : fractions) {
        widths.push_back(line.WidthAt(f));
        colors.push_back(line.ColorAt(f));
    }
    Strip(line.WorldPoints(), line.loop, widths, colors, eye, strips);
}

void EffectBatch::AddBolt(const LightningBolt& bolt) {
    Strip(bolt.points(), false, bolt.width, bolt.color, eye, strips);
}

void EffectBatch::Strip(const std::vector<glm::vec3>& points, bool loop, float width, const glm::vec4& color,
                        const glm::vec3& eyePosition, std::vector<Vertex>& out) {
    Strip(points, loop, std::vector<float>(points.size(), width),
          std::vector<glm::vec4>(points.size(), color), eyePosition, out);
}

void EffectBatch::Strip(const std::vector<glm::vec3>& points, bool loop, const std::vector<float>& widths,
                        const std::vector<glm::vec4>& colors, const glm::vec3& eyePosition,
                        std::vector<Vertex>& out) {
    const size_t n = points.size();
    if (n < 2 || widths.size() != n || colors.size() != n) return;
    // One positive width is enough to go on; zero or negative widths at other points are clamped
    // below and taper the strip to nothing there.
    if (std::none_of(widths.begin(), widths.end(), [](float w) { return w > 0.0f; })) return;
    // A loop visits its first point again to close: 4 points give count = 5 and so 4 segments, the
    // last from point 3 to point 0.
    const size_t count = loop ? n + 1 : n;
    auto at = [&](size_t i) -> const glm::vec3& { return points[i % n]; };
    std::vector<glm::vec3> left(count), rightSide(count);
    glm::vec3 lastSide(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3& p = at(i);
        glm::vec3 tangent;
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0. An open
        // line's ends have one neighbour, so p stands in for the missing one.
        if (loop)
            tangent = at(i + 1) - at(i + n - 1);
        else
            tangent = (i + 1 < n ? at(i + 1) : p) - (i > 0 ? at(i - 1) : p);
        // Perpendicular to both the line and the view ray, so the strip shows its flat side to the
        // eye.
        glm::vec3 side = glm::cross(tangent, eyePosition - p);
        // A segment pointing at the eye has no sideways direction; keep the last one.
        side = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : lastSide;
        lastSide = side;
        const float half = std::max(widths[i % n], 0.0f) * 0.5f;
        left[i] = p - side * half;
        rightSide[i] = p + side * half;
    }
    // Neighbouring segments reuse the same left and right points, so joints have no gaps; the uv
    // runs 0 to 1 afresh along each segment.
    for (size_t i = 0; i + 1 < count; ++i) {
        const glm::vec4& c0 = colors[i % n];
        const glm::vec4& c1 = colors[(i + 1) % n];
        const Vertex a{left[i], c0, {0, 0}}, b{rightSide[i], c0, {0, 1}};
        const Vertex c{rightSide[i + 1], c1, {1, 1}}, d{left[i + 1], c1, {1, 0}};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void EffectBatch::Upload(const std::vector<Vertex>& vertices, int round) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const size_t bytes = vertices.size() * sizeof(Vertex);
    // Grows to twice the need, so 36,000 bytes reserve 72,000 and small increases do not
    // reallocate. All three lists write from offset 0, which works because each is drawn before
    // the next upload.
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    program.Set("uRound", round);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Leaves blending off and depth writes on, but face culling stays disabled for whatever is drawn
// next.
void EffectBatch::Draw(const glm::mat4& viewProjection) {
    if ((strips.empty() && sprites.empty() && glows.empty()) || !program.Use()) return;
    program.Set("uViewProjection", viewProjection);
    glBindVertexArray(vao);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Depth writes are off so that overlapping effects do not cut each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The ZERO, ONE pair for alpha leaves the target's alpha untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Upload(strips, 0);
    Upload(sprites, 1);
    if (!glows.empty()) {
        // Glows add their light to the colour behind instead of covering it.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        Upload(glows, 2);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
