#pragma once
// The steam engine's moving parts: the wheels spin up once the fire burns, the connecting rod
// follows its guide, and the giant cog and the front connection join in as their cogs are put
// in place.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class WheelsController : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> wheels;
    engine::Ref<engine::GameObject> giantCog;
    engine::Ref<engine::GameObject> frontConnection;
    engine::Ref<engine::GameObject> frontCog;
    engine::Ref<engine::GameObject> metalRod1;
    engine::Ref<engine::GameObject> guide1;
    glm::vec3 rotAxis{1.0f, 0.0f, 0.0f};
    float rotSpeed = 0.0f;       // degrees per second
    float maxRotSpeed = 180.0f;  // degrees per second

    // Run-time state.
    float angle = 0.0f;  // this frame's step
    bool shouldRotate = false;
    bool shouldRotateCog = false;
    bool shouldRotateFront = false;

    void StartRotation();
    void OnConnectionPlaced() { shouldRotateCog = true; }
    void OnFrontConnectionPlaced() { shouldRotateFront = true; }

    void Update() override;

    static constexpr float SpinUpTime = 5.0f;
};

}  // namespace game
