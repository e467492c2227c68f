#pragma once
// Particles as camera-facing quads and lines and bolts as flat strips turned towards the
// camera, built on the CPU each frame into one streaming buffer and drawn blended over the
// surfaces (depth tested, not written).
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/GlProgram.h"

namespace engine {

class ParticleSystem;
class LineRenderer;
class LightningBolt;

class EffectBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv;
    };

    EffectBatch() = default;
    ~EffectBatch();
    EffectBatch(const EffectBatch&) = delete;
    EffectBatch& operator=(const EffectBatch&) = delete;

    bool Init();

    // Builders; `eye`, `right` and `up` are the camera's position and axes in world space.
    void Begin(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up);
    void AddParticles(const ParticleSystem& system);
    void AddLine(const LineRenderer& line);
    void AddBolt(const LightningBolt& bolt);
    // A halo: a camera-facing glow of `radius` around `centre`, brought forward by its radius
    // so the object it surrounds does not hide it, added over what is behind.
    void AddGlow(const glm::vec3& centre, float radius, const glm::vec4& color);
    // Draws what was added (strips, then particles, then glows).
    void Draw(const glm::mat4& viewProjection);
    int vertexCount() const { return static_cast<int>(strips.size() + sprites.size() + glows.size()); }

    // The strip of a polyline, two vertices a point, as triangles appended to `out`.
    static void Strip(const std::vector<glm::vec3>& points, bool loop, float width, const glm::vec4& color,
                      const glm::vec3& eye, std::vector<Vertex>& out);
    // The same with a width and a colour at each point (as many as there are points).
    static void Strip(const std::vector<glm::vec3>& points, bool loop, const std::vector<float>& widths,
                      const std::vector<glm::vec4>& colors, const glm::vec3& eye, std::vector<Vertex>& out);

private:
    void Upload(const std::vector<Vertex>& vertices, int round);

    GlProgram program;
    GLuint vao = 0, vbo = 0;
    size_t capacity = 0;
    glm::vec3 eye{0.0f}, right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    std::vector<Vertex> strips, sprites, glows;
};

}  // namespace engine
