#pragma once
// The coal heap: the empty shovel dropped on it digs in and comes back full ("ShovelFull03"),
// flying into the inventory from where the heap shows; the view is done after that.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class CoalView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> coalPickup;
    engine::Ref<engine::GameObject> shovel;
    engine::Ref<engine::GameObject> shovelInner;  // the coal on the shovel

    // Run-time state: where the heap showed when the shovel went in.
    glm::vec3 collectPosition{0.0f};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void FillShovel();
    void CollectShovel();
    void RemoveShovel();

    static constexpr const char* FullShovelItem = "ShovelFull03";
    static constexpr float CollectTime = 2.1f;
};

}  // namespace game
