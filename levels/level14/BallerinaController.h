#pragma once
// Moves the ballerina figurine along her track, point to point, spinning as she goes, until
// she reaches the final point.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BallerinaDrawerView;
class PathPoint;

class BallerinaController : public engine::Component {
public:
    // Scene data.
    engine::Ref<BallerinaDrawerView> main;
    engine::Ref<PathPoint> currentPoint;  // where she is or is heading; the authored start
    engine::Ref<PathPoint> finalPoint;
    bool movementReversed = false;  // she follows the previous-point links
    float moveSpeed = 1.0f;         // seconds per unit of distance

    // Run-time state.
    float distance = 0.0f;  // length of the current leg
    bool stranded = false;  // the track ended before the final point

    void StartMoving();
    void StartIdleRotator(bool start);
    void GoToPoint();
    // The point GoToPoint would head for, or null.
    PathPoint* GetNextPoint() const;
    void OnPointReached();
    void OnSkip();
};

}  // namespace game
