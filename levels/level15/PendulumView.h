#pragma once
// The pendulum's gear train, where the two gears go. Each dropped gear slides onto its axle;
// once the second has settled the view reports Action and the pendulum starts the table's
// rise.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class PendulumView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> gearsTarget;  // takes both gears, so it must not remove itself
    engine::Ref<engine::GameObject> gearSmall;
    engine::Ref<engine::GameObject> gearBig;

    // Run-time state.
    int gearsPlaced = 0;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void PlaceGear(const std::string& gearName);
    void OnGearPlaced();
    void OnAllGearsPlaced();

    static constexpr const char* SmallGearItem = "gear15";
    static constexpr float SlideDistance = 0.3f;
    static constexpr float SlideTime = 0.65f;
};

}  // namespace game
