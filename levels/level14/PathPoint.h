#pragma once
// A point of the ballerina's track. Points link to the next and previous one; a plate can
// rewire a link, and a reverser turns the figurine round after she leaves it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class PathPoint : public engine::Component {
public:
    // Scene data.
    engine::Ref<PathPoint> nextPoint;
    engine::Ref<PathPoint> prevPoint;
    bool isReverser = false;
};

}  // namespace game
