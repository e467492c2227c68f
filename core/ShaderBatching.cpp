#include "core/ShaderBatching.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ShaderBatching::Awake() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->material.color *= color;
}

}  // namespace game
