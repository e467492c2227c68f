#pragma once
// Decoration: turns its object about its own up axis at 30 degrees a second.
#include "engine/scene/Component.h"

namespace game {

class RotateMe : public engine::Component {
public:
    static constexpr float degreesPerSecond = 30.0f;

    void Update() override;
};

}  // namespace game
