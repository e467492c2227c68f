#pragma once
// The hop (and optional spin) of a loose part the player taps away; run by a tap component of
// kind Removeable on the same object. Up to the top of the hop in half the effect time, then
// down to where it lands in half the time plus 0.1 s.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "framework/LevelServices.h"

namespace game {

class Removable : public engine::Component, public IRemovable {
public:
    // Scene data (local positions).
    glm::vec3 topPosition{0.0f};
    glm::vec3 bottomPosition{0.0f};
    engine::Ease topEasing = engine::Ease::OutCubic;
    engine::Ease bottomEasing = engine::Ease::InCubic;
    float effectTime = 1.0f;
    bool rotate = false;
    glm::vec3 rotationAxis{0.0f};  // scaled by 1080 degrees: three turns about a unit axis

    void Remove() override;

    // The way down lasts this much longer than the way up.
    static constexpr float extraFallTime = 0.1f;
};

}  // namespace game
