#pragma once
// Decoration: keeps its object facing another object, every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class LookAtObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> lookAtPoint;

    void Update() override;
};

}  // namespace game
