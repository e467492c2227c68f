#pragma once
// A switchable plate of the ballerina's track. A tap turns it between its two positions, which
// rewires the links of the track points at its entrances; it cannot turn while she stands on
// it.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class PathPoint;

class PathChanger : public engine::Component {
public:
    // Scene data.
    engine::Ref<PathPoint> entrancePoint1;
    engine::Ref<PathPoint> entrancePoint2;                  // reverses her in position 1
    std::vector<engine::Ref<PathPoint>> switchConnectors;   // entrancePoint1's link per position
    std::vector<engine::Ref<PathPoint>> switchConnectors2;  // entrancePoint2's link per position
    std::vector<int> rotAngles{0, 0};                       // local z angle per position, degrees
    int startPos = 0;
    int pos = 0;
    bool isOnRightSide = false;

    // Run-time state.
    bool ballerinaIsOnTop = false;
    bool busy = false;

    void Rotate(bool isInitialSetup);
    // Toggles the position and gives the new position's angle.
    int GetAngle();
    void UpdateConnectors();
    void OnRotComplete();

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr const char* FigurineTag = "collisionElement";
};

}  // namespace game
