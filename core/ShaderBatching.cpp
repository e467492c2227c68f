/*
 * Multiplies the material colour of the object's MeshRenderer by the authored colour once, on
 * Awake, and registers the component with that field.
 */
#include "core/ShaderBatching.h"

#include "core/CoreRegistrations.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void ShaderBatching::Awake() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // Works channel by channel, alpha included, so white leaves the material as it is.
    renderer->material.color *= color;
}

// ---- registration ------------------------------------------------------------------------

void RegisterShaderBatching() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<ShaderBatching>("ShaderBatching").Field("color", &ShaderBatching::color);
}

}  // namespace game
