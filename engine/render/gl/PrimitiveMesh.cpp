/*
 * Builds the vertices and indices of each built-in shape on the CPU, starting from an empty mesh.
 * The shapes are put together from three kinds of piece: flat faces, surfaces turned about y, and
 * round caps. Each piece appends its vertices first and then passes corner indices to AddTriangle,
 * which looks positions and normals up in the mesh. Winding is settled there from the normals, so
 * a piece may list corners in either direction as long as its normals point outwards.
 */
#include "engine/render/gl/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.vertices.push_back(MeshVertex{position, normal, uv});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Adds the triangle wound outwards: the generators only say which three corners, and the
// vertex normals say which side is out. Degenerate triangles (at the poles) are left out.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3& pa = mesh.vertices[a].position;
    const glm::vec3& pb = mesh.vertices[b].position;
    const glm::vec3& pc = mesh.vertices[c].position;
    const glm::vec3 face = glm::cross(pb - pa, pc - pa);
    // The cross product's length is twice the triangle's area, so a squared length under 1e-14
    // means a sliver. In a sphere's top band a and a + 1 share the pole, so the quad's first
    // triangle is dropped and its second kept.
    if (glm::dot(face, face) < 1e-14f) return;
    const glm::vec3 out = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    // Swapping two corners reverses the winding, so the cross product of the stored triangle
    // points the same way as its vertex normals.
    if (glm::dot(face, out) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A flat face: centre, the two half-edge vectors and its outward normal.
void AddFace(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
    // Every face gets four vertices of its own, so a box keeps hard edges. Texture v is 0 on the
    // +v side, which puts the top of the picture there.
    const uint32_t a = AddVertex(mesh, centre - u - v, normal, {0.0f, 1.0f});
    const uint32_t b = AddVertex(mesh, centre + u - v, normal, {1.0f, 1.0f});
    const uint32_t c = AddVertex(mesh, centre + u + v, normal, {1.0f, 0.0f});
    const uint32_t d = AddVertex(mesh, centre - u + v, normal, {0.0f, 0.0f});
    AddQuad(mesh, a, b, c, d);
}

// A ring-by-ring surface of revolution about y: `profile(t)` gives (radius, y, normal radius
// part, normal y part) for t from 0 (top) to 1 (bottom).
template <class Profile>
void AddRevolution(MeshData& mesh, int segments, int rings, Profile&& profile) {
    // Indices count from here, so the surface can be added to a mesh that already has vertices.
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const glm::vec4 p = profile(t);
        // Each ring repeats its first point at the end with u = 1. Without that extra vertex the
        // last segment would run from u near 1 back to 0 and squeeze the whole texture into it.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float phi = u * 2.0f * kPi;
            const float cx = std::cos(phi), sz = std::sin(phi);
            // The profile's two normal parts must not both be zero, or this divides by zero.
            const glm::vec3 normal = glm::normalize(glm::vec3(p.z * cx, p.w, p.z * sz));
            AddVertex(mesh, {p.x * cx, p.y, p.x * sz}, normal, {u, t});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 3 segments the stride is 4, so r = 1 and s = 2 give a = first + 6 and the quad
            // 6, 7, 11, 10 counted from first.
            const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            AddQuad(mesh, a, a + 1, a + 1 + stride, a + stride);
        }
}

// A disc of radius 0.5 fanned from its centre. It does not share the side's rim vertices, because
// those have sideways normals and the edge would be shaded as if it were round.
void AddCap(MeshData& mesh, int segments, float y, float ny) {
    const glm::vec3 normal(0.0f, ny, 0.0f);
    const uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float phi = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
        const float cx = std::cos(phi), sz = std::sin(phi);
        AddVertex(mesh, {0.5f * cx, y, 0.5f * sz}, normal, {0.5f + 0.5f * cx, 0.5f - 0.5f * sz});
    }
    for (int s = 0; s < segments; ++s)
        AddTriangle(mesh, centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>(s) + 1);
}

}  // namespace

MeshData PrimitiveMesh::Box() {
    MeshData mesh;
    // Half extents, so opposite faces lie one unit apart. The four side faces pass y as v, which
    // keeps their textures upright.
    const glm::vec3 x(0.5f, 0.0f, 0.0f), y(0.0f, 0.5f, 0.0f), z(0.0f, 0.0f, 0.5f);
    AddFace(mesh, x, z, y, {1, 0, 0});
    AddFace(mesh, -x, -z, y, {-1, 0, 0});
    AddFace(mesh, y, x, z, {0, 1, 0});
    AddFace(mesh, -y, x, -z, {0, -1, 0});
    AddFace(mesh, z, -x, y, {0, 0, 1});
    AddFace(mesh, -z, x, y, {0, 0, -1});
    return mesh;
}

MeshData PrimitiveMesh::Sphere(int segments, int rings) {
    MeshData mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // The angle runs from the +y pole to the -y pole, and the normal is the position's own
    // direction: t = 0.5 gives radius 0.5 at y = 0 with a level normal.
    AddRevolution(mesh, segments, rings, [](float t) {
        const float theta = t * kPi;
        const float s = std::sin(theta), c = std::cos(theta);
        return glm::vec4(0.5f * s, 0.5f * c, s, c);
    });
    return mesh;
}

MeshData PrimitiveMesh::Cylinder(int segments) {
    MeshData mesh;
    segments = std::max(segments, 3);
    AddRevolution(mesh, segments, 1, [](float t) { return glm::vec4(0.5f, 0.5f - t, 1.0f, 0.0f); });
    AddCap(mesh, segments, 0.5f, 1.0f);
    AddCap(mesh, segments, -0.5f, -1.0f);
    return mesh;
}

MeshData PrimitiveMesh::Capsule(float height, int segments, int rings) {
    MeshData mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2) & ~1;                          // even, so the equator splits the caps
    // A height of 3 gives 1, which puts the poles at 1.5 and -1.5. A height of 1 or less gives 0.
    const float half = std::max(height, 1.0f) * 0.5f - 0.5f;  // half the straight part
    // The sphere's rings, the upper half lifted by `half` and the lower half lowered by it,
    // joined by one band of straight side.
    const int caps = rings / 2;
    // The equator is needed twice, once lifted and once lowered, hence one band more than a sphere
    // has. With 16 rings r runs from 0 to 17: 8 is the upper equator, and 9 is turned back into 8
    // and lowered. When `half` is 0 the two coincide and AddTriangle drops the band between them.
    AddRevolution(mesh, segments, rings + 1, [&](float t) {
        int r = static_cast<int>(std::lround(t * static_cast<float>(rings + 1)));
        const bool lower = r > caps;
        if (lower) --r;
        const float theta = static_cast<float>(r) / static_cast<float>(rings) * kPi;
        const float s = std::sin(theta), c = std::cos(theta);
        return glm::vec4(0.5f * s, 0.5f * c + (lower ? -half : half), s, c);
    });
    return mesh;
}

MeshData PrimitiveMesh::Plane() {
    MeshData mesh;
    AddFace(mesh, glm::vec3(0.0f), {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0, 1, 0});
    return mesh;
}

MeshData PrimitiveMesh::Quad() {
    MeshData mesh;
    AddFace(mesh, glm::vec3(0.0f), {0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0, 0, -1});
    return mesh;
}

}  // namespace engine
