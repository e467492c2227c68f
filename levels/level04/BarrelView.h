#pragma once
// A drum of corrosive liquid under a sliding cover: once the cover is pushed half off, its
// lid flies away and the empty cuvette can be dipped, which gives the filled cuvette.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class Slider;
class Touchable;

class BarrelView : public View {
public:
    // Scene data.
    engine::Ref<Slider> cover;
    std::string cuvetteFullItem = "Handle204";
    engine::Ref<engine::Rigidbody> barrelTopRigidbody;
    engine::Ref<Touchable> cuvetteTarget;
    engine::Ref<engine::GameObject> usedCuvette;
    engine::Ref<engine::GameObject> cuvetteLiquid;
    glm::vec3 direction{0.0f};
    glm::vec3 torque{0.0f};
    float coverThreshold = 0.4f;
    // Where the cuvette dips in and where it is lifted out to (local positions).
    glm::vec3 dipPosition{-0.062f, 3.057f, -2.684f};
    glm::vec3 liftPosition{-0.126f, 3.444f, -2.527f};

    // Run-time state.
    bool coverOpen = false;
    bool cuvetteDipped = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

private:
    void OpenCover();
    void DipCuvette();
    void LiftCuvette();
    void CollectCuvette();
};

}  // namespace game
