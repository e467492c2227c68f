#pragma once
// A metal joint of the folding propeller: it stands folded by `foldAngle` about its local z
// and straightens with the crank, in proportion up to 60% of the crank's range and catching
// up beyond it so that it is nearly straight at the end.
#include "engine/scene/Component.h"

namespace game {

class PropellerJoint : public engine::Component {
public:
    // Scene data.
    int foldAngle = 0;

    // Derived when the joint starts.
    float unfoldAngle = 0.0f;  // only ever raised, so cranking back keeps the last value reached
    float angleDifference = 0.0f;
    float unfoldAngleCache = 0.0f;

    void Start() override;
    // The crank's progress, 0 at rest to 1 at its limit.
    void UpdateAngle(float progress);

    static constexpr float FoldShare = 0.54f;
    static constexpr float CatchUpFrom = 0.6f;
};

}  // namespace game
