/*
 * Turns a propeller joint about its local z from the crank's progress; Start must run first,
 * because UpdateAngle builds on the values derived there.
 */
#include "levels/level15/PropellerJoint.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void PropellerJoint::Start() {
    const float fold = static_cast<float>(foldAngle);
    gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, fold});
    unfoldAngle = unfoldAngleCache = fold * FoldShare;
    angleDifference = fold - fold * FoldShare;
}

// With foldAngle 100, unfoldAngle starts at 54 and the joint stands at 100 - 54 * 0.6 = 67.6 at
// progress 0.6. At 1 unfoldAngle is 54 + 0.4 * 46 * 2.4 = 98.16, leaving 1.84 degrees.
void PropellerJoint::UpdateAngle(float progress) {
    if (progress > CatchUpFrom)
        unfoldAngle = unfoldAngleCache + (progress - CatchUpFrom) * (angleDifference * 2.4f);
    gameObject().transform().SetLocalEulerAngles(
        {0.0f, 0.0f, static_cast<float>(foldAngle) - unfoldAngle * progress});
}

// ---- registration ------------------------------------------------------------------------

void RegisterPropellerJoint() {
    engine::ComponentRegistry::Instance()
        .Register<PropellerJoint>("PropellerJoint")
        .Field("foldAngle", &PropellerJoint::foldAngle);
}

}  // namespace game
