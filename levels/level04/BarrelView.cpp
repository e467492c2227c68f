/*
 * Runs two one-way stages, each latched by a flag. Slider progress beyond a threshold throws the
 * lid off with physics and enables the cuvette target. An event from that target then dips, lifts
 * and collects the cuvette, each step started by the end of the tween before it, and finishes by
 * adding an item to the inventory. The tween callbacks look the view up again through a Ref, so
 * the chain simply stops if the view has gone.
 */
#include "levels/level04/BarrelView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Inventory.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void BarrelView::Init() {
    View::Init();
    // The target stays off until OpenCover, and the liquid stays hidden until the cuvette has
    // reached the bottom of its dip.
    if (Touchable* t = cuvetteTarget.Get()) t->Enable(false);
    if (engine::GameObject* liquid = cuvetteLiquid.Get()) liquid->SetActive(false);
}

void BarrelView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == cover.Get()) {
        // The comparison is strict: with the default 0.4, a progress of 0.4 does nothing and 0.41
        // opens the cover. coverOpen keeps later slider events from throwing the lid again.
        if (!coverOpen && cover.Get()->currentProgress > coverThreshold) OpenCover();
    } else if (Touchable* target = cuvetteTarget.Get();
               target && component->componentId == target->componentId) {
        // The target is matched by componentId and not by pointer, and the kind of event does not
        // matter.
        DipCuvette();
    }
}

void BarrelView::OpenCover() {
    coverOpen = true;
    if (Slider* s = cover.Get()) {
        s->Enable(false, false);
        s->SetEnabled(false);
    }
    SoundEngine::PlaySound("LVL4_halfopenlid");
    if (engine::Rigidbody* top = barrelTopRigidbody.Get()) {
        // A kinematic body does not respond to forces, so it is made dynamic and woken before the
        // impulses are applied.
        top->isKinematic = false;
        top->WakeUp();
        // Only the push is scaled in AR mode; the torque below is applied as it is.
        top->AddRelativeForce(direction * (arMode ? content::ARImpulseScale() : 1.0f),
                              engine::ForceMode::Impulse);
        top->AddRelativeTorque(torque, engine::ForceMode::Impulse);
    }
    // This runs while an event from that same slider is being handled, so its object is destroyed
    // later and not on the spot.
    if (Slider* s = cover.Get()) content::DestroyLater(&s->gameObject(), 5.0f);
    if (Touchable* t = cuvetteTarget.Get()) t->Enable(true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::METAL_BARREL_COVER_REMOVED);
}

void BarrelView::DipCuvette() {
    if (cuvetteDipped) return;
    // Set before the animation starts, so a second touch during the dip cannot yield a second
    // item.
    cuvetteDipped = true;
    engine::GameObject* cuvette = usedCuvette.Get();
    if (!cuvette) {
        // With no cuvette to animate, the item is given at once.
        CollectCuvette();
        return;
    }
    cuvette->SetActive(true);
    engine::Ref<BarrelView> self(this);
    engine::Tween::MoveLocal(cuvette, dipPosition, 0.8f)
        .SetDelay(0.15f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (BarrelView* v = self.Get()) v->LiftCuvette();
        });
    SoundEngine::PlaySound("LVL4_insertcuvette");
}

void BarrelView::LiftCuvette() {
    engine::GameObject* cuvette = usedCuvette.Get();
    if (!cuvette) return;
    // The liquid appears at the lowest point of the dip, so the cuvette comes up filled.
    if (engine::GameObject* liquid = cuvetteLiquid.Get()) liquid->SetActive(true);
    engine::Ref<BarrelView> self(this);
    // Tilt and lift run side by side for 0.8 s. Only the lift has a completion callback, so the
    // cuvette is collected once.
    engine::Tween::RotateAround(cuvette, {1.0f, 0.0f, 0.0f}, 30.0f, 0.8f).SetEase(engine::Ease::OutCubic);
    engine::Tween::MoveLocal(cuvette, liftPosition, 0.8f).SetEase(engine::Ease::OutCubic).OnComplete([self] {
        if (BarrelView* v = self.Get()) v->CollectCuvette();
    });
}

void BarrelView::CollectCuvette() {
    engine::GameObject* cuvette = usedCuvette.Get();
    // The item starts from the cuvette's place on the canvas, or from (0, 0) when there is no
    // cuvette.
    const glm::vec2 from =
        cuvette ? Utils::WorldToCanvasPosition(cuvette->transform().position()) : glm::vec2(0.0f);
    SoundEngine::PlaySound("ui_itempickup");
    if (Inventory* bar = Inventory::instance)
        bar->CollectItem(cuvetteFullItem, {from.x, from.y, 0.0f}, false, false);
    if (cuvette) cuvette->SetActive(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBarrelView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The run-time flags coverOpen and cuvetteDipped are not registered.
    registry.Register<BarrelView>("BarrelView")
        .Inherit("View")
        .Field("cover", &BarrelView::cover)
        .Field("cuvetteFullItem", &BarrelView::cuvetteFullItem)
        .Field("barrelTopRigidbody", &BarrelView::barrelTopRigidbody)
        .Field("cuvetteTarget", &BarrelView::cuvetteTarget)
        .Field("usedCuvette", &BarrelView::usedCuvette)
        .Field("cuvetteLiquid", &BarrelView::cuvetteLiquid)
        .Field("direction", &BarrelView::direction)
        .Field("torque", &BarrelView::torque)
        .Field("coverThreshold", &BarrelView::coverThreshold)
        .Field("dipPosition", &BarrelView::dipPosition)
        .Field("liftPosition", &BarrelView::liftPosition);
}

}  // namespace game
