#pragma once
// Draws a primitive shape or a model file with one material. Its bounds let a collider
// authored without a size fit the shape, and its tint lets colour and alpha tweens fade it.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tintable.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Quad, Model };

class MeshRenderer : public Component, public BoundsSource, public Tintable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveShape shape) { SetShape(shape); }

    // The shape's dimensions in local units, centred on the object:
    // box 1 x 1 x 1, sphere diameter 1, cylinder and capsule diameter 1 and height 2 (along y),
    // plane 10 x 10 in x and z (a floor), quad 1 x 1 in x and y (its face looks along -z).
    static glm::vec3 DefaultSize(PrimitiveShape shape);

    PrimitiveShape shape() const { return meshShape; }
    // A new shape takes its default size, unless a size was set explicitly, which is kept
    // (so authored data may name the size before or after the shape).
    void SetShape(PrimitiveShape shape);
    const glm::vec3& size() const { return meshSize; }
    void SetSize(const glm::vec3& size);

    std::string model;                  // resource path of the model (shape Model)
    std::optional<Bounds> modelBounds;  // when set, stands in for the loaded model's own bounds
    Material material;
    bool castShadows = true;

    // Drawn this frame: enabled on an active object.
    bool visible() const { return isActiveAndEnabled(); }

    // The model the file names, read through the world's model source the first time it is
    // asked for (and again when the path changes); null for a primitive or a missing file.
    std::shared_ptr<const Model> LoadedModel() const;

    // Reads the model as the object wakes, so bounds and triangles are there before the first
    // frame, headless or not.
    void Awake() override;

    // BoundsSource: the shape's box in local space; a model's (scaled by the size) once it is
    // loaded, else none.
    std::optional<Bounds> LocalBounds() const override;
    // BoundsSource: a model's triangles, scaled by the size; primitives give none.
    bool LocalTriangles(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const override;

    // Tintable: the material's colour, alpha included.
    glm::vec4 GetTint() const override { return material.color; }
    void SetTint(const glm::vec4& tint) override { material.color = tint; }

private:
    PrimitiveShape meshShape = PrimitiveShape::Box;
    glm::vec3 meshSize{1.0f};
    bool customSize = false;
    // The lazily read model and the path it was read for.
    mutable std::shared_ptr<const Model> loadedModel;
    mutable std::string loadedPath;
    mutable bool modelRead = false;
};

}  // namespace engine
