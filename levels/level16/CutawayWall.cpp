/*
 * In every late update, finds which side of the wall the main camera is on and switches the mesh
 * renderers of the wall and its attached objects to match.
 */
#include "levels/level16/CutawayWall.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void CutawayWall::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 normal = transform().rotation() * inward;
    const glm::vec3 toCamera = camera->transform().position() - transform().position();
    // Positive means the camera is on the inward side. With normal (0, 0, -1) and toCamera (0, 2,
    // -5) the product is 5 and the wall shows; exactly edge-on gives 0 and hides it.
    shown = glm::dot(normal, toCamera) > 0.0f;
    for (engine::MeshRenderer* mesh : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        mesh->SetEnabled(shown);
    for (const auto& part : attached)
        if (engine::GameObject* object = part.Get())
            for (engine::MeshRenderer* mesh : object->GetComponentsInChildren<engine::MeshRenderer>(true))
                mesh->SetEnabled(shown);
}

}  // namespace game
