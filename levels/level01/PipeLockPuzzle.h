#pragma once
// A pipe piece of the lock: it knows only the bulb it belongs to.
#include "engine/scene/Component.h"

namespace game {

class PipeLockPuzzle : public engine::Component {
public:
    // Scene data.
    int correctPos = 0;  // the id of its bulb
};

}  // namespace game
