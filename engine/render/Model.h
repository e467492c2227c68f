#pragma once
// A model file as the engine holds it once read: one triangle list in the model's own space
// (every node's transform already applied, so it draws and collides as one mesh), split into
// parts by node and material, with the node hierarchy and the file's materials kept for code
// that wants them. Coordinates are the world's (left-handed, y up); triangles wind so that
// (b - a) x (c - a) points out of the surface.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshVertex.h"
#include "engine/scene/Bounds.h"

namespace engine {

using ModelVertex = MeshVertex;

// A run of triangles with one material, drawn by one node.
struct ModelPart {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int material = -1;  // into Model::materials; -1 when the file gives none
    int node = -1;      // into Model::nodes
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    // The pose relative to the parent.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 localToModel{1.0f};  // the whole chain up to the model's root
    std::vector<int> parts;
};

struct ModelMaterial {
    std::string name;
    Material material;  // colour, alpha, emission and base texture (a resource path)
};

struct Model {
    std::string path;  // the resource path it was read from
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle
    std::vector<ModelPart> parts;
    std::vector<ModelNode> nodes;
    std::vector<ModelMaterial> materials;
    Bounds bounds;  // around every vertex

    size_t triangleCount() const { return indices.size() / 3; }
    // The first node of that name, or -1.
    int FindNode(const std::string& name) const {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace engine
