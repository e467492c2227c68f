#pragma once
// A roll shutter of five slats over a side compartment of level 2's control panel. Its drag
// rotator works inside the main panel's view; this view is never opened and only hears the
// rotator. Turned past half its range the shutter rolls fully open. The left and right
// shutters differ only in the way they turn and what lies behind them.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
}

namespace game {

class DragRotator;

class ControlPanelShutter : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> doorsRot;
    std::vector<engine::Ref<engine::GameObject>> doorPieces;  // the slats, bottom to top
    std::vector<float> rotationRatios{0.8f, 0.6f, 0.4f, 0.2f, 0.0f};

    // Run-time state.
    std::vector<float> startAngles;  // the slats' starting local z angles
    bool doorsOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // Cracks the shutter open a little and lets the player take over.
    void PopDoors();

    // Slat i's local z angle at the rotator's angle.
    float SlatAngle(size_t i, float rotatorAngle) const;
    // The slats that can roll: the shortest of the slat, start angle and ratio lists.
    size_t SlatCount() const;

protected:
    // +1 for a shutter opening toward the rotator's maximum, -1 toward its minimum.
    virtual float Side() const = 0;
    virtual const char* OpenSound() const = 0;
    virtual const std::string& OpenEvent() const = 0;
    virtual void OnDoorsOpen() {}
};

// The fields both shutters register.
template <class T>
engine::ComponentTypeBuilder<T> RegisterShutter(const std::string& name) {
    return engine::ComponentRegistry::Instance()
        .Register<T>(name)
        .Inherit("View")
        .Field("doorsRot", &T::doorsRot)
        .Field("doorPieces", &T::doorPieces)
        .Field("rotationRatios", &T::rotationRatios)
        .Operation("PopDoors", &T::PopDoors);
}

}  // namespace game
