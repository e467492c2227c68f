/*
 * Shows a wall's meshes only while the main camera is on the side that `inward` points to. The
 * meshes are gathered once, from the wall and its attached objects, and LateUpdate then switches
 * them together.
 */
#include "framework/CutawayWall.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void CutawayWall::Start() { GatherMeshes(); }

void CutawayWall::GatherMeshes() {
    meshes.clear();
    auto gather = [this](engine::GameObject& object) {
        for (engine::MeshRenderer* mesh : object.GetComponentsInChildren<engine::MeshRenderer>(true))
            meshes.emplace_back(mesh);
    };
    gather(gameObject());
    for (const auto& part : attached)
        if (engine::GameObject* object = part.Get()) gather(*object);
    // A flag and not a test for an empty list, so a wall without meshes is not searched again
    // every frame.
    gathered = true;
}

void CutawayWall::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the meshes keep their last state.
    if (!camera) return;
    const glm::vec3 normal = transform().rotation() * inward;
    const glm::vec3 toCamera = camera->transform().position() - transform().position();
    // Only the sign counts, so `inward` need not have unit length. With the normal (0, 0, 1) and
    // the wall at the origin, a camera at z = 5 shows it; z = -5 or exactly 0 hides it.
    shown = glm::dot(normal, toCamera) > 0.0f;
    if (!gathered) GatherMeshes();
    // Set every frame, not only on a change: whatever else switched a mesh, the wall decides.
    for (const engine::Ref<engine::MeshRenderer>& mesh : meshes)
        if (engine::MeshRenderer* renderer = mesh.Get()) renderer->SetEnabled(shown);
}

// ---- registration ------------------------------------------------------------------------

void RegisterCutawayWall() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<CutawayWall>("CutawayWall")
        .Field("inward", &CutawayWall::inward)
        .Field("attached", &CutawayWall::attached);
}

}  // namespace game
