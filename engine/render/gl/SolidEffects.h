#pragma once
// The effects drawn as lit, opaque solids beside the scene's meshes: asteroid belts (one lumpy
// rock mesh drawn once per rock, instanced) and ropes (tubes built on the CPU each frame
// through their chains). Depth tested and written, both faces drawn.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/GlProgram.h"

namespace engine {

struct RenderFrame;
class RopeRenderer;

class SolidEffects {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec4 color;
    };

    SolidEffects() = default;
    ~SolidEffects();
    SolidEffects(const SolidEffects&) = delete;
    SolidEffects& operator=(const SolidEffects&) = delete;

    bool Init();
    // `eye`: the camera's position, from which the fog is measured.
    void Draw(const RenderFrame& frame, const glm::mat4& viewProjection, const glm::vec3& eye);
    // What the last Draw drew.
    int rocksDrawn() const { return rocks; }
    int ropeVertices() const { return ropeVertexCount; }

    // A rope's tube as triangles appended to `out`.
    static void Tube(const RopeRenderer& rope, std::vector<Vertex>& out);

private:
    GlProgram program;
    GLuint rockVao = 0, rockVbo = 0, rockEbo = 0, instanceVbo = 0;
    GLsizei rockIndices = 0;
    size_t instanceCapacity = 0;
    GLuint ropeVao = 0, ropeVbo = 0;
    size_t ropeCapacity = 0;
    std::vector<glm::mat4> instances;
    std::vector<Vertex> tubes;
    int rocks = 0;
    int ropeVertexCount = 0;
};

}  // namespace engine
