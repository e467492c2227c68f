#pragma once
// One pin of a cloth: a set of the cloth's particles held at a fixed offset from a target
// object (a hook, the painting's lower bar). The component's enabled flag is the pin: while it
// is on the particles follow the target, once switched off they hang free. Lives on the cloth's
// object beside the ClothSolver.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class ClothAttachment : public Component {
public:
    // Scene data.
    Ref<GameObject> target;
    std::vector<int> particles;  // indices into the solver's grid, row by row from the top left

    bool Attached() const;
    // Lets the particles go; a second call changes nothing.
    void Detach();

    // The particles' offsets from the target, taken the first time the solver pins them.
    bool bound = false;
    std::vector<glm::vec3> offsets;
};

}  // namespace engine
