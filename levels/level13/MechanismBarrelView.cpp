#include "levels/level13/MechanismBarrelView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void MechanismBarrelView::Init() {
    View::Init();
    if (const Slider* b = barrel.Get()) {
        targetBarrelRotation = b->transform().localEulerAngles();
        initialBarrelRotation = targetBarrelRotation.z;
        endBarrelRotation = targetBarrelRotation.z + BarrelRoll;
    }
    if (DragRotator* r = cover.Get()) {
        content::CheckLimit(*this, "cover.minAngle", r->minAngle);
        // The barrel holds the hatch shut whatever the scene says.
        r->Enable(false);
    }
}

void MechanismBarrelView::Update() {
    if (Slider* b = barrel.Get()) {
        glm::vec3 euler = targetBarrelRotation;
        euler.z = engine::Lerp(initialBarrelRotation, endBarrelRotation, b->currentProgress);
        b->transform().SetLocalRotation(engine::EulerToQuat(euler));
    }
}

void MechanismBarrelView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                const Payload&) {
    if (!component) return;
    if (component == barrel.Get()) {
        const Slider* b = barrel.Get();
        if (b->isEnabled && !barrelRemoved &&
            (b->currentProgress >= barrelThreshold || b->progress >= barrelThreshold))
            RemoveBarrel();
    } else if (component == cover.Get()) {
        const DragRotator* r = cover.Get();
        if (!coverOpen && r->targetAngle < HatchOpenShare * r->minAngle) OpenCover();
    }
}

void MechanismBarrelView::RemoveBarrel() {
    barrelRemoved = true;
    if (Slider* b = barrel.Get()) {
        b->Enable(false);
        b->progress = 1.0f;
        b->SetPositionFromProgress(false);
    }
    SoundEngine::PlaySound("LVL13_rollkeg");
    if (DragRotator* r = cover.Get()) {
        r->Enable(true);
        r->targetAngle = HatchLift * r->minAngle;
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::ROLLING_BARREL_REMOVED);
}

void MechanismBarrelView::OpenCover() {
    coverOpen = true;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    SoundEngine::PlaySound("LVL13_openshipdeck");
    if (Touchable* rope = ropePickup.Get()) rope->hintEnabled = true;
    OnAction();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MECHANISM_COVER_OPEN);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMechanismBarrelView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MechanismBarrelView>("MechanismBarrelView")
        .Inherit("View")
        .Field("barrel", &MechanismBarrelView::barrel)
        .Field("cover", &MechanismBarrelView::cover)
        .Field("barrelThreshold", &MechanismBarrelView::barrelThreshold)
        .Field("ropePickup", &MechanismBarrelView::ropePickup);
}

}  // namespace game
