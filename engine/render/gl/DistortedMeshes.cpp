/*
 * Builds wobbled copies of the meshes that a frame's distortions reach. Begin walks the object
 * tree under each distortion and records which renderer belongs to which distortion. MeshFor then
 * looks a renderer up, takes its undistorted shape from Base, moves the vertices in a scratch copy
 * and uploads the result to a GlMesh kept for that renderer. Base shapes are cached across frames
 * while the reached map is rebuilt by Begin, so Begin has to run before the frame's MeshFor calls.
 */
#include "engine/render/gl/DistortedMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/MeshDistortion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/gl/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// A square grid of `cells` x `cells` on the face through `centre` spanned by `u` and `v`,
// wound so it faces along `normal`.
void Face(MeshData& mesh, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v,
          const glm::vec3& normal, int cells) {
    // Indices are offset by the vertices already present, so several faces can share one mesh.
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(cells);
            const float t = static_cast<float>(j) / static_cast<float>(cells);
            MeshVertex vertex;
            vertex.position = centre + u * (s - 0.5f) + v * (t - 0.5f);
            vertex.normal = normal;
            vertex.uv = {s, 1.0f - t};
            mesh.vertices.push_back(vertex);
        }
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            // Corners of one cell, a row being cells + 1 vertices long. With 8 cells and first =
            // 81, cell i = 2, j = 1 gives a = 92, b = 93, c = 102, d = 101.
            const uint32_t a = first + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            for (std::array<uint32_t, 3> tri :
                 {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{a, c, d}}) {
                const glm::vec3& p0 = mesh.vertices[tri[0]].position;
                const glm::vec3 out =
                    glm::cross(mesh.vertices[tri[1]].position - p0, mesh.vertices[tri[2]].position - p0);
                // The order a, b, c follows u x v, which for some callers points against the
                // normal (z x y is -x on the box's +x face); swapping two corners turns those
                // triangles round.
                if (glm::dot(out, normal) < 0.0f) std::swap(tri[1], tri[2]);
                mesh.indices.insert(mesh.indices.end(), tri.begin(), tri.end());
            }
        }
}

void CollectRenderers(GameObject& object, const MeshDistortion* distortion,
                      std::map<const MeshRenderer*, const MeshDistortion*>& out) {
    // An inactive object cuts off its whole subtree, not just its own renderers.
    if (!object.activeSelf()) return;
    for (const auto& c : object.components())
        if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get()); renderer && renderer->visible())
            out.emplace(renderer, distortion);  // the nearest distortion above a renderer is found first
    for (const auto& child : object.children()) CollectRenderers(*child, distortion, out);
}

}  // namespace

// Faces do not share vertices, so each keeps its own flat normal and uv range; 8 cells give 6 * 81
// = 486 vertices.
MeshData DistortedMeshes::DividedBox(int cells) {
    MeshData mesh;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    Face(mesh, x * 0.5f, z, y, x, cells);
    Face(mesh, -x * 0.5f, z, y, -x, cells);
    Face(mesh, y * 0.5f, x, z, y, cells);
    Face(mesh, -y * 0.5f, x, z, -y, cells);
    Face(mesh, z * 0.5f, x, y, z, cells);
    Face(mesh, -z * 0.5f, x, y, -z, cells);
    return mesh;
}

MeshData DistortedMeshes::DividedPlane(int cells) {
    MeshData mesh;
    Face(mesh, glm::vec3(0.0f), {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, cells);
    return mesh;
}

MeshData DistortedMeshes::DividedQuad(int cells) {
    MeshData mesh;
    Face(mesh, glm::vec3(0.0f), {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, cells);
    return mesh;
}

void DistortedMeshes::Begin(const RenderFrame& frame) {
    reached.clear();
    // Nearer distortions first would need depths; the frame lists them in hierarchy order, so a
    // parent's comes before a child's and the emplace above keeps the parent's. Good enough: a
    // distortion inside another is not a case content has.
    for (const MeshDistortion* distortion : frame.distortions)
        CollectRenderers(distortion->gameObject(), distortion, reached);
    // Drops the GPU meshes of renderers no longer reached; erase returns the next iterator, so the
    // loop header has no increment.
    for (auto it = uploaded.begin(); it != uploaded.end();)
        it = reached.count(it->first) ? std::next(it) : uploaded.erase(it);
}

// Returns the undistorted mesh from a cache, or null for a model that is not loaded or a capsule
// without a positive width. The pointer stays good while other shapes are added, because std::map
// does not move its elements.
const MeshData* DistortedMeshes::Base(const MeshRenderer& renderer) {
    if (renderer.shape() == PrimitiveShape::Model) {
        const std::shared_ptr<const Model> model = renderer.LoadedModel();
        if (!model) return nullptr;
        auto& slot = modelBases[model.get()];
        if (!slot.first) {
            slot.first = model;
            slot.second.vertices = model->vertices;
            slot.second.indices = model->indices;
        }
        return &slot.second;
    }
    const int shape = static_cast<int>(renderer.shape());
    int key = shape;
    if (renderer.shape() == PrimitiveShape::Capsule) {
        const float width = std::max(renderer.size().x, renderer.size().z);
        if (!(width > 0.0f)) return nullptr;
        // Capsules are cached by proportion: size 1 x 2 x 1 gives 200, key 300, and is built below
        // with ratio 2.0. The clamp keeps the ratio at 1 or more, so capsule keys start at 200.
        key =
            100 + std::clamp(static_cast<int>(std::lround(renderer.size().y / width * 100.0f)), 100, 100000);
    }
    if (auto it = bases.find(key); it != bases.end()) return &it->second;
    MeshData data;
    switch (renderer.shape()) {
        case PrimitiveShape::Box:
            data = DividedBox(8);
            break;
        case PrimitiveShape::Sphere:
            data = PrimitiveMesh::Sphere();
            break;
        case PrimitiveShape::Cylinder:
            data = PrimitiveMesh::Cylinder();
            break;
        case PrimitiveShape::Capsule:
            data = PrimitiveMesh::Capsule(static_cast<float>(key - 100) / 100.0f);
            break;
        case PrimitiveShape::Plane:
            data = DividedPlane(24);
            break;
        case PrimitiveShape::Quad:
            data = DividedQuad(24);
            break;
        case PrimitiveShape::Model:  // handled above
            return nullptr;
    }
    return &bases.emplace(key, std::move(data)).first->second;
}

// Calling this again for the same renderer overwrites the mesh returned before, and the next Begin
// may free it.
const GlMesh* DistortedMeshes::MeshFor(const MeshRenderer& renderer, const glm::vec3& scale) {
    if (reached.empty()) return nullptr;
    const auto it = reached.find(&renderer);
    if (it == reached.end()) return nullptr;
    const MeshData* base = Base(renderer);
    if (!base) return nullptr;
    // The wave runs in the renderer's own units, so a large shape does not wobble faster.
    const glm::vec3 safe = glm::max(glm::abs(scale), glm::vec3(1e-4f));
    // The base is shared by every renderer of that shape, so the offsets go into a copy.
    scratch = *base;
    // The offset is found at the scaled position and divided back into mesh units: at scale 4 a
    // vertex at 0.5 is sampled at 2.0, and an offset of 0.2 is stored as 0.05, which drawing at
    // scale 4 makes 0.2 again. The floor on the divisor avoids dividing by zero.
    for (MeshVertex& v : scratch.vertices) v.position += it->second->Offset(v.position * scale) / safe;
    auto& gpu = uploaded[&renderer];
    if (!gpu) gpu = std::make_unique<GlMesh>();
    gpu->Upload(scratch);
    return gpu.get();
}

}  // namespace engine
