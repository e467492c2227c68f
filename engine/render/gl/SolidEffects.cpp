/*
 * Draws asteroid belts and ropes with one shader program and two vertex arrays. Init builds the
 * program, the rock mesh and the attribute layouts, and has to succeed before Draw. Each Draw sets
 * the light, ambient and fog once, then fills a shared instance buffer belt by belt, and last
 * gathers all ropes into one vertex list for a single call. Both streaming buffers grow when
 * needed and are otherwise reused from frame to frame.
 */
#include "engine/render/gl/SolidEffects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/AsteroidBelt.h"
#include "engine/render/Light.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RopeRenderer.h"
#include "engine/render/gl/EffectShaders.h"
#include "engine/render/gl/PrimitiveMesh.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The ambient light when no scene says otherwise (RenderSettings' own default).
constexpr glm::vec3 kDefaultAmbient{0.21f, 0.23f, 0.26f};

// A few smooth bumps over the sphere, the same for every rock (each rock is turned its own way).
float Lump(const glm::vec3& d) {
    // The result stays between 0.7 and 1.3, so a rock never turns inside out. It depends on the
    // direction alone, so the sphere's doubled seam and pole vertices move together and no crack
    // opens.
    return 1.0f + 0.18f * std::sin(d.x * 5.1f + 1.3f) * std::sin(d.y * 4.3f + 0.4f) +
           0.12f * std::sin(d.z * 6.7f + d.x * 2.0f);
}

// The offsets refer to whichever array buffer is bound at the time, and the settings go into the
// bound vertex array, so both must be bound before the call.
void SetVertexLayout(GLsizei stride, size_t position, size_t normal) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(normal));
}

}  // namespace

SolidEffects::~SolidEffects() {
    // Names still at zero, as after an Init that stopped early, are skipped.
    const GLuint buffers[] = {rockVbo, rockEbo, instanceVbo, ropeVbo};
    for (GLuint b : buffers)
        if (b) glDeleteBuffers(1, &b);
    if (rockVao) glDeleteVertexArrays(1, &rockVao);
    if (ropeVao) glDeleteVertexArrays(1, &ropeVao);
}

bool SolidEffects::Init() {
    if (!program.Build("solid effect", shaders::kSolidEffectVertex, shaders::kSolidEffectFragment))
        return false;

    // The rock: a coarse sphere pushed in and out; unit radius, scaled per rock.
    MeshData rock = PrimitiveMesh::Sphere(9, 6);
    // Dividing by the length turns the sphere's radius of 0.5 into a unit direction. Only
    // positions change; the normals stay those of the round sphere.
    for (MeshVertex& v : rock.vertices) {
        const float length = glm::length(v.position);
        const glm::vec3 d = length > 1e-6f ? v.position / length : glm::vec3(0.0f, 1.0f, 0.0f);
        v.position = d * Lump(d);
    }
    glGenVertexArrays(1, &rockVao);
    glGenBuffers(1, &rockVbo);
    glGenBuffers(1, &rockEbo);
    glGenBuffers(1, &instanceVbo);
    glBindVertexArray(rockVao);
    glBindBuffer(GL_ARRAY_BUFFER, rockVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rock.vertices.size() * sizeof(MeshVertex)),
                 rock.vertices.data(), GL_STATIC_DRAW);
    SetVertexLayout(sizeof(MeshVertex), offsetof(MeshVertex, position), offsetof(MeshVertex, normal));
    // The vertex array remembers its index buffer, so this has to happen while rockVao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, rockEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(rock.indices.size() * sizeof(uint32_t)),
                 rock.indices.data(), GL_STATIC_DRAW);
    rockIndices = static_cast<GLsizei>(rock.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // A matrix attribute takes four locations, one for each column, here 3 to 6. Column 2 sits at
    // location 5, 32 bytes into the matrix. The divisor of 1 moves on once per rock instead of
    // once per vertex.
    for (int column = 0; column < 4; ++column) {
        const GLuint location = 3 + static_cast<GLuint>(column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * static_cast<size_t>(column)));
        glVertexAttribDivisor(location, 1);
    }

    glGenVertexArrays(1, &ropeVao);
    glGenBuffers(1, &ropeVbo);
    glBindVertexArray(ropeVao);
    glBindBuffer(GL_ARRAY_BUFFER, ropeVbo);
    SetVertexLayout(sizeof(Vertex), offsetof(Vertex, position), offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void SolidEffects::Tube(const RopeRenderer& rope, std::vector<Vertex>& out) {
    const std::vector<glm::vec3>& p = rope.points;
    const float radius = rope.DrawnThickness() * 0.5f;
    // Fewer than two points have no direction to follow. The negated comparison also turns away a
    // thickness that is not a number.
    if (p.size() < 2 || !(radius > 0.0f)) return;
    const int sides = std::clamp(rope.sides, 3, 32);
    // One ring a point, turned along the chain by parallel transport so the tube does not twist.
    std::vector<std::vector<glm::vec3>> rings(p.size()), normals(p.size());
    glm::vec3 across(0.0f);
    for (size_t i = 0; i < p.size(); ++i) {
        // Inner points take the direction from the neighbour before to the one after, so a ring at
        // a bend leans halfway; the two end points use their only segment. Points that coincide
        // fall back to straight up instead of normalizing zero.
        glm::vec3 tangent = p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0];
        tangent = glm::dot(tangent, tangent) > 1e-12f ? glm::normalize(tangent) : glm::vec3(0, 1, 0);
        glm::vec3 seed = i == 0 ? glm::cross(tangent, glm::vec3(0, 0, 1)) : across;
        // A rope starting along z has a zero cross product with z, so x is used: tangent (0, 0, 1)
        // then gives (0, 1, 0).
        if (i == 0 && glm::dot(seed, seed) < 1e-8f) seed = glm::cross(tangent, glm::vec3(1, 0, 0));
        // This is the transport step: the previous ring's `across` loses its part along the new
        // tangent and is brought back to unit length, so it turns only as much as the rope bends.
        seed -= tangent * glm::dot(seed, tangent);
        across = glm::dot(seed, seed) > 1e-12f ? glm::normalize(seed) : across;
        const glm::vec3 other = glm::cross(tangent, across);
        for (int s = 0; s < sides; ++s) {
            // Four sides give angles of 0, 90, 180 and 270 degrees; the full turn is left out
            // because the faces wrap round by index.
            const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(sides);
            const glm::vec3 n = across * std::cos(a) + other * std::sin(a);
            normals[i].push_back(n);
            rings[i].push_back(p[i] + n * radius);
        }
    }
    for (size_t i = 0; i + 1 < p.size(); ++i)
        for (int s = 0; s < sides; ++s) {
            // The modulo joins the last side to the first. Each pair of neighbouring points adds 6
            // vertices per side, so 10 points with 6 sides make 9 * 6 * 6 = 324. The tube's ends
            // stay open.
            const size_t k = static_cast<size_t>(s), l = static_cast<size_t>((s + 1) % sides);
            const Vertex a{rings[i][k], normals[i][k], rope.color}, b{rings[i][l], normals[i][l], rope.color};
            const Vertex c{rings[i + 1][l], normals[i + 1][l], rope.color};
            const Vertex d{rings[i + 1][k], normals[i + 1][k], rope.color};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

void SolidEffects::Draw(const RenderFrame& frame, const glm::mat4& viewProjection, const glm::vec3& eye) {
    // Reset before the early return, so a frame with nothing to draw reports zero instead of the
    // previous counts.
    rocks = 0;
    ropeVertexCount = 0;
    if ((frame.belts.empty() && frame.ropes.empty()) || !program.Use()) return;

    // The first directional light wins. Its forward vector is the way the light travels, so it is
    // negated to point back at the source. With no such light the colour stays black.
    glm::vec3 towardsLight(0.0f, 1.0f, 0.0f), lightColor(0.0f);
    for (const Light* light : frame.lights)
        if (light->type == LightType::Directional) {
            towardsLight = -glm::normalize(light->transform().forward());
            lightColor = light->EffectiveColor();
            break;
        }
    program.Set("uViewProjection", viewProjection);
    program.Set("uLightDirection", towardsLight);
    program.Set("uLightColor", lightColor);
    program.Set("uAmbient", frame.settings ? glm::vec3(frame.settings->ambientLight) : kDefaultAmbient);
    const Fog fog = frame.settings ? frame.settings->fog : Fog{};
    program.Set("uEyePosition", eye);
    program.Set("uFog", fog.enabled ? 1 : 0);
    program.Set("uFogColor", glm::vec3(fog.color));
    program.Set("uFogDensity", std::max(fog.density, 0.0f));
    // These states are set outright and not put back, so whatever is drawn next must set its own.
    // Culling is off because the inside of a tube shows through its open ends.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    program.Set("uInstanced", 1);
    glBindVertexArray(rockVao);
    for (AsteroidBelt* belt : frame.belts) {
        instances.clear();
        for (const AsteroidBelt::Rock& rock : belt->Rocks()) instances.push_back(belt->RockMatrix(rock));
        if (instances.empty()) continue;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const size_t bytes = instances.size() * sizeof(glm::mat4);
        // Growing to twice the need keeps reallocation rare: 100 rocks take 6400 bytes and reserve
        // 12800, enough for 200. The buffer keeps its name, so the layout stored in rockVao still
        // holds.
        if (bytes > instanceCapacity) {
            instanceCapacity = bytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
        // The rock's vertex array has no array enabled at location 2, so this one value serves as
        // the colour of the whole belt.
        glVertexAttrib4fv(2, &belt->color[0]);
        glDrawElementsInstanced(GL_TRIANGLES, rockIndices, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        rocks += static_cast<int>(instances.size());
    }

    // Clearing keeps the vector's memory for the next frame. Colour is stored per vertex, so ropes
    // of different colours share one draw call.
    tubes.clear();
    for (const RopeRenderer* rope : frame.ropes) Tube(*rope, tubes);
    if (!tubes.empty()) {
        // ropeVao supplies no matrices at locations 3 to 6, so the instanced path must be off for
        // this draw.
        program.Set("uInstanced", 0);
        glBindVertexArray(ropeVao);
        glBindBuffer(GL_ARRAY_BUFFER, ropeVbo);
        const size_t bytes = tubes.size() * sizeof(Vertex);
        if (bytes > ropeCapacity) {
            ropeCapacity = bytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ropeCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), tubes.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tubes.size()));
        ropeVertexCount = static_cast<int>(tubes.size());
    }
    glBindVertexArray(0);
}

}  // namespace engine
