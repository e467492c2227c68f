#pragma once
// Decoration: gives every vertex of its object's mesh one colour when the object is created,
// so objects that differ only in colour can share a material. The engine's primitive meshes
// carry no per-vertex colours, so a mesh of one colour is drawn as its material's colour
// multiplied by that colour, which is what the shader would make of it.
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace game {

class ShaderBatching : public engine::Component {
public:
    glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
};

}  // namespace game
