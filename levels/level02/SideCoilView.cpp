/*
 * Turns a lever movement into an extended rod and then runs the zap as a chain of delayed calls:
 * ZapCoil, StrikeLock, ZapComplete, the last of which reports to the final cut scene. rodExtended
 * and coilZapped let the extension and the zap happen once each. A rod extended while the cut
 * scene is active starts the chain itself; one extended earlier waits for ZapCoil to be called
 * from outside.
 */
#include "levels/level02/SideCoilView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/LightningBolt.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "levels/level02/BlowLockView.h"
#include "levels/level02/FinalActivationCutScene.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void SideCoilView::ActivateARMode() {
    View::ActivateARMode();
    // From now on the lever's Start event alone extends the rod, however little the lever has
    // turned.
    extendOnTap = true;
}

void SideCoilView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    DragRotator* lever = leverRot.Get();
    // With no lever set, a null component would equal it and the angle tests would read through a
    // null pointer, so null is turned away first.
    if (!component || component != lever || rodExtended) return;
    if (extendOnTap && evt == ComponentEventType::Start) {
        OnRodExtended();
        return;
    }
    // With a minAngle of -90 the threshold is -36: a target of -40 passes and is then set to the
    // full -90. The other coil mirrors this with maxAngle, so the test relies on a negative
    // minimum and a positive maximum.
    if (coilId == 0 && lever->targetAngle < ExtendShare * lever->minAngle) {
        lever->targetAngle = lever->minAngle;
        OnRodExtended();
    } else if (coilId != 0 && lever->targetAngle > ExtendShare * lever->maxAngle) {
        lever->targetAngle = lever->maxAngle;
        OnRodExtended();
    }
}

void SideCoilView::OnRodExtended() {
    if (rodExtended) return;
    rodExtended = true;
    if (DragRotator* lever = leverRot.Get()) lever->Enable(false, true);
    if (engine::GameObject* c = coil.Get())
        engine::Tween::RotateAround(c, {1.0f, 0.0f, 0.0f}, -40.0f, 0.65f)
            .SetDelay(0.35f)
            .SetEase(engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL2_levermove");
    const FinalActivationCutScene* final = finalCutScene.Get();
    // Counted from the lever, the zap comes at 2 s, the lock is struck at 3.5 s and the cut scene
    // hears of the end at 9.5 s.
    if (final && final->isActive && !coilZapped) {
        // The coil check must not zap it as well meanwhile.
        zapPending = true;
        content::InvokeNamed(*this, "ZapCoil", 2.0f, &SideCoilView::ZapCoil);
        if (View* zap = zapView.Get()) {
            // The view gets its timing and its follow-up view before it is opened, so they already
            // hold when OpenView runs.
            zap->arriveSensitivty = 2.0f;
            zap->duration = 3.5f;
            zap->targetView = zapViewInner;
            if (Level* l = level.Get()) l->OpenView(zap->id, 0.25f);
        }
    }
    AnalyticsManager::TrackCustomEvent(coilSide == "left" ? AnalyticsManager::LEFT_COIL_EXTENDED
                                                          : AnalyticsManager::RIGHT_COIL_EXTENDED);
}

void SideCoilView::ZapCoil() {
    // Both the delayed call and an outside caller may arrive here; the second one must not start
    // another StrikeLock and ZapComplete.
    if (coilZapped) return;
    coilZapped = true;
    zapPending = false;
    if (engine::LightningBolt* bolt = zapLightning.Get()) bolt->Play();
    Level* l = level.Get();
    if (l) l->Shake(1.0f, 0.5f, true);
    if (View* scene = zapCutScene.Get()) {
        if (l) l->OpenView(scene->id, 1.0f);
        if (coilSide == "left")
            if (const FinalActivationCutScene* final = finalCutScene.Get()) {
                const SideCoilView* other = final->sideCoilView2.Get();
                // The left coil's cut scene leads on to its target view only if the other coil is
                // still to be zapped, that is extended but not yet zapped. If that coil is
                // missing, already zapped or not extended, the target is emptied.
                if (!other || other->coilZapped || !other->rodExtended)
                    scene->targetView = engine::Ref<View>();
            }
    }
    SoundEngine::PlaySound("LVL2_arc+shot");
    content::InvokeNamed(*this, "StrikeLock", 1.5f, &SideCoilView::StrikeLock);
}

void SideCoilView::StrikeLock() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
    if (engine::LightningBolt* bolt = blowLockLightning.Get()) bolt->Play();
    if (BlowLockView* lock = blowLockView.Get()) lock->PrepareToBlow();
    content::InvokeNamed(*this, "ZapComplete", 6.0f, &SideCoilView::ZapComplete);
}

void SideCoilView::ZapComplete() {
    if (FinalActivationCutScene* final = finalCutScene.Get()) final->OnCoilZapComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterSideCoilView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The three operation names are the same strings that InvokeNamed is given above, so change
    // them together.
    registry.Register<SideCoilView>("SideCoilView")
        .Inherit("View")
        .Field("finalCutScene", &SideCoilView::finalCutScene)
        .Field("zapView", &SideCoilView::zapView)
        .Field("zapViewInner", &SideCoilView::zapViewInner)
        .Field("zapCutScene", &SideCoilView::zapCutScene)
        .Field("blowLockView", &SideCoilView::blowLockView)
        .Field("leverRot", &SideCoilView::leverRot)
        .Field("coil", &SideCoilView::coil)
        .Field("zapLightning", &SideCoilView::zapLightning)
        .Field("blowLockLightning", &SideCoilView::blowLockLightning)
        .Field("coilSide", &SideCoilView::coilSide)
        .Field("coilId", &SideCoilView::coilId)
        .Operation("ZapCoil", &SideCoilView::ZapCoil)
        .Operation("StrikeLock", &SideCoilView::StrikeLock)
        .Operation("ZapComplete", &SideCoilView::ZapComplete);
}

}  // namespace game
