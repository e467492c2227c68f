/*
 * Keeps a shape and a size, and derives bounds and triangles from them. For a model both come
 * through LoadedModel, which asks the source once per path and remembers the answer. The size acts
 * as a scale on a model but as the dimensions of a primitive.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ModelSource.h"

namespace engine {

glm::vec3 MeshRenderer::DefaultSize(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return {1.0f, 1.0f, 1.0f};
        case PrimitiveShape::Sphere:
            return {1.0f, 1.0f, 1.0f};
        case PrimitiveShape::Cylinder:
            return {1.0f, 2.0f, 1.0f};
        case PrimitiveShape::Capsule:
            return {1.0f, 2.0f, 1.0f};
        case PrimitiveShape::Plane:
            return {10.0f, 0.0f, 10.0f};
        case PrimitiveShape::Quad:
            return {1.0f, 1.0f, 0.0f};
        case PrimitiveShape::Model:
            return {1.0f, 1.0f, 1.0f};
    }
    return {1.0f, 1.0f, 1.0f};
}

void MeshRenderer::SetShape(PrimitiveShape shape) {
    meshShape = shape;
    if (!customSize) meshSize = DefaultSize(shape);
}

void MeshRenderer::SetSize(const glm::vec3& size) {
    meshSize = size;
    customSize = true;
}

std::shared_ptr<const Model> MeshRenderer::LoadedModel() const {
    if (meshShape != PrimitiveShape::Model || model.empty()) return nullptr;
    if (!modelRead || loadedPath != model) {
        ModelSource* source = ModelSource::Current();
        // Without a source (a bare test world) there is nothing to remember yet.
        if (!source) return nullptr;
        // Set before the load and whatever it returns, so a null result is remembered too and not
        // asked for again until the path changes.
        modelRead = true;
        loadedPath = model;
        loadedModel = source->LoadModel(model);
    }
    return loadedModel;
}

void MeshRenderer::Awake() { LoadedModel(); }

std::optional<Bounds> MeshRenderer::LocalBounds() const {
    if (meshShape == PrimitiveShape::Model) {
        // A copy, so the scaling below leaves modelBounds as authored.
        std::optional<Bounds> bounds = modelBounds;
        if (!bounds) {
            if (const std::shared_ptr<const Model> loaded = LoadedModel()) bounds = loaded->bounds;
        }
        if (bounds) {
            bounds->center *= meshSize;
            // A negative size mirrors the centre but must not give a negative extent: scaling by
            // -2 takes centre 0.5 to -1 and extent 1 to 2.
            bounds->size *= glm::abs(meshSize);
        }
        return bounds;
    }
    Bounds bounds;
    bounds.center = glm::vec3(0.0f);
    bounds.size = meshSize;
    return bounds;
}

bool MeshRenderer::LocalTriangles(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const {
    const std::shared_ptr<const Model> loaded = LoadedModel();
    // Returns before the clear, so on false the caller's vectors are untouched.
    if (!loaded || loaded->indices.empty()) return false;
    vertices.clear();
    vertices.reserve(loaded->vertices.size());
    for (const ModelVertex& v : loaded->vertices) vertices.push_back(v.position * meshSize);
    indices = loaded->indices;
    return true;
}

}  // namespace engine
