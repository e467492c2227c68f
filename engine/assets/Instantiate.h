#pragma once
// Copies of loaded objects (templates kept in a scene: an inventory item, the AR stand).
// A copy is built from the template's authored data, not from its current state, and follows
// the template's current children. References inside the template point into the copy;
// references to objects outside it are kept (paths are read from the template's place). The copy starts its
// life cycle once it is under a live parent (or at the root of the active scene).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

// Under `parent`, or at the root of the active scene when parent is null. Null (logged) when
// the template was not loaded from authored data.
GameObject* Instantiate(const GameObject& templ, GameObject* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const GameObject& templ, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);

}  // namespace engine
