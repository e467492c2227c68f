#include "levels/level16/DollBodyPart.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void DollBodyPart::Start() { Fold(); }

void DollBodyPart::Fold() {
    if (folded) return;
    folded = true;
    glm::vec3 euler = transform().localEulerAngles();
    euler.x -= rotDistance;
    transform().SetLocalEulerAngles(euler);
    // Kept as written, not read back: a read-back Euler triple may name the same rotation
    // with other angles, and the unfolding adds to x.
    startRot = euler;
}

void DollBodyPart::UpdateRot(float progress) {
    // The winding may begin before the limb's object has run a frame of its own.
    Fold();
    transform().SetLocalEulerAngles({startRot.x + rotDistance * progress, startRot.y, startRot.z});
}

// ---- registration ------------------------------------------------------------------------

void RegisterDollBodyPart() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DollBodyPart>("DollBodyPart").Field("rotDistance", &DollBodyPart::rotDistance);
}

}  // namespace game
