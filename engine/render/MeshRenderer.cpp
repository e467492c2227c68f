#include "engine/render/MeshRenderer.h"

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

std::optional<Bounds> MeshRenderer::LocalBounds() const {
    if (meshShape == PrimitiveShape::Model) return modelBounds;
    Bounds bounds;
    bounds.center = glm::vec3(0.0f);
    bounds.size = meshSize;
    return bounds;
}

}  // namespace engine
