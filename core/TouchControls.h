#pragma once
// The room's two gestures from the fingers on the screen: a swipe (the fingers' screen delta,
// every frame they move) and a pinch (the change of their spread, every frame it changes),
// published as touch events on the bus. Taps on objects do not pass through here; the engine
// sends those straight to the components. Lives on the persistent start-up object and works the
// same in menus and levels, though only a level listens.
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class TouchControls : public engine::Component {
public:
    enum class DeltaCoordinatesType { Screen = 0, Scaled = 1 };
    enum class ScaleType { PinchScale = 0, PinchRatio = 1, PinchShift = 2 };

    // Fingers that went down over the canvas are not used.
    bool IgnoreStartedOverGui = true;
    // Fingers that are over the canvas now are not used.
    bool IgnoreIsOverGui = false;
    // Only this many fingers count; 0 for any number.
    int RequiredFingerCount = 0;
    // When set, only fingers that went down on this collider count.
    engine::Ref<engine::Collider> RequiredSelectable;
    DeltaCoordinatesType DeltaCoordinates = DeltaCoordinatesType::Screen;
    ScaleType Scale = ScaleType::PinchScale;
    // How much one wheel notch spreads the fingers.
    float WheelSensitivity = 0.1f;
    // A swipe is published only when the squared length of the delta exceeds this.
    float swipeThreshold = 4.0f;
    bool isEnabled = false;

    // Called once by the start-up object.
    void Init();

    void Update() override;

private:
    // The fingers that count this frame.
    std::vector<const engine::Finger*> GetFingers(const engine::Input& input);
    bool FilterSelectable(const engine::Finger& finger);

    std::set<int> selectingFingers;  // ids of fingers that went down on RequiredSelectable
    // The mouse standing in for a finger in a frame where only its wheel moved.
    engine::Finger wheelFinger;
};

}  // namespace game
