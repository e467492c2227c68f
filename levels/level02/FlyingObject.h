#pragma once
// A brick of the debris pile: thrown off when tapped, it frees the next brick's tap and, for
// the last one, the item it covered.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Touchable;

class FlyingObject : public engine::Component {
public:
    // Scene data.
    glm::vec3 direction{0.0f};  // throw impulse, own frame
    glm::vec3 torque{100.0f, 100.0f, 100.0f};
    engine::Ref<FlyingObject> nextObject;
    engine::Ref<Touchable> itemPickup;

    // Run-time state.
    bool thrown = false;

    void Throw(bool arMode);
    void EnableNext();

    static constexpr float Lifetime = 3.0f;
};

}  // namespace game
