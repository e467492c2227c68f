#pragma once
// The lock that keeps level 2's control panel shut: the key from under the debris slides in,
// turns, and the lock flies apart in pieces.
#include <glm/glm.hpp>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
}

namespace game {

class Touchable;

class ControlPanelLock : public View {
public:
    // Scene data.
    engine::Ref<Touchable> keyTarget;
    engine::Ref<Touchable> keyTap;
    engine::Ref<engine::GameObject> key;
    std::vector<engine::Ref<engine::GameObject>> lockPieces;  // piece 0 carries the key away
    glm::vec3 direction{0.0f};                                // throw impulse, each piece's own frame
    glm::vec3 torque{100.0f, 100.0f, 100.0f};

    // Run-time state.
    bool keyInserted = false;
    bool unlocked = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void InsertKey();
    void EnableKeyTap();
    void TurnKey();
    void BreakLock();

private:
    glm::vec3 keyPosition{0.0f};
    engine::Random random{2};
};

}  // namespace game
