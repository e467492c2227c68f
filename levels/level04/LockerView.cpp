/*
 * Turns a tap on a piece of gear into a physical throw. ReceiveComponentEvent finds out which
 * piece was meant and passes its body, sound, force and torque to Throw, which releases the body
 * and schedules its object for removal. The body references double as the record of what is still
 * in place, since Throw clears the one it uses.
 */
#include "levels/level04/LockerView.h"

#include "core/SoundEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void LockerView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    const std::string& cid = component->componentId;
    // The helmet and boots are matched by component id, the mask and counter by reference. An
    // unset tap matches nothing, as the component is not null.
    if (cid == hatId) {
        Throw(hat, "LVL4_pullhelmet", {120.0f, -210.0f, 0.0f}, {0.0f, 0.0f, -300.0f});
        if (engine::ParticleSystem* p = gemParticles.Get()) p->Play();
    } else if (cid == leftBootId) {
        Throw(leftBoot, "LVL4_pullboots", {0.0f, -210.0f, 120.0f}, {300.0f, 0.0f, 0.0f});
    } else if (cid == rightBootId) {
        Throw(rightBoot, "LVL4_pullboots", {0.0f, 120.0f, -210.0f}, {300.0f, 0.0f, 0.0f});
    } else if (component == gasMaskTap.Get()) {
        Throw(gasMask, "LVL4_pullgasmask", {0.0f, 150.0f, 30.0f}, {-200.0f, 10.0f, 0.0f});
    } else if (component == geigerCounterTap.Get()) {
        Throw(geigerCounter, "LVL4_pulldjadja", {-50.0f, 50.0f, -100.0f}, {-200.0f, 10.0f, 0.0f});
    }
}

// The body is taken by reference so that clearing it empties the view's own field. A repeated
// event still plays the sound but then finds no body and stops.
void LockerView::Throw(engine::Ref<engine::Rigidbody>& body, const char* sound, glm::vec3 force,
                       glm::vec3 torque) {
    SoundEngine::PlaySound(sound);
    engine::Rigidbody* rb = body.Get();
    if (!rb) return;
    body = {};  // thrown once: its tap is gone and so will its object be
    // A kinematic body does not respond to forces, so this must be cleared before they are added.
    rb->isKinematic = false;
    rb->WakeUp();
    // Force and torque are in the body's own axes; only the force is scaled in AR mode.
    rb->AddRelativeForce(force * (arMode ? content::ARImpulseScale() : 1.0f));
    rb->AddRelativeTorque(torque);
    content::DestroyLater(&rb->gameObject(), RemoveDelay);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLockerView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<LockerView>("LockerView")
        .Inherit("View")
        .Field("hatId", &LockerView::hatId)
        .Field("leftBootId", &LockerView::leftBootId)
        .Field("rightBootId", &LockerView::rightBootId)
        .Field("gasMaskTap", &LockerView::gasMaskTap)
        .Field("geigerCounterTap", &LockerView::geigerCounterTap)
        .Field("gemParticles", &LockerView::gemParticles)
        .Field("hat", &LockerView::hat)
        .Field("leftBoot", &LockerView::leftBoot)
        .Field("rightBoot", &LockerView::rightBoot)
        .Field("gasMask", &LockerView::gasMask)
        .Field("geigerCounter", &LockerView::geigerCounter);
}

}  // namespace game
