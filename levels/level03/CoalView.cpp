/*
 * Handles the one use of the coal heap: the drop starts the shovel's animation and queues two
 * delayed steps, collecting the full shovel and removing the model. Both depend on what FillShovel
 * has prepared, above all collectPosition, which is stored because the heap may be gone by then.
 */
#include "levels/level03/CoalView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void CoalView::Init() {
    View::Init();
    level3::Show(shovelInner, false);
}

void CoalView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (component && component == coalPickup.Get() && evt == ComponentEventType::Action) FillShovel();
}

void CoalView::FillShovel() {
    // The heap's target removes itself after the drop, so its place on the screen is taken now;
    // the full shovel flies in from there two seconds later.
    if (const Touchable* heap = coalPickup.Get())
        collectPosition = level3::CanvasPositionOf(&heap->gameObject());
    if (Level* l = level.Get()) {
        // The view is closed for good here, as nothing in this class enables it again. The 3 s
        // lock ends together with the removal of the shovel.
        l->EnableViewAndSpot(this, false);
        l->Lock(true, 3.0f);
    }
    level3::Show(shovelInner, true);
    level3::PlayAnimation(shovel);
    SoundEngine::PlaySound("LVL3_pour", 1.0f, 1.25f);
    // Collecting at 2.1 s has to stay ahead of the removal at 3.0 s, so the item is in flight
    // before the model vanishes.
    content::InvokeNamed(*this, "CollectShovel", CollectTime, &CoalView::CollectShovel);
    content::InvokeNamed(*this, "RemoveShovel", 3.0f, &CoalView::RemoveShovel);
}

void CoalView::CollectShovel() {
    SoundEngine::PlaySound("ui_itempickup");
    // Without a heap in FillShovel the position is still (0, 0, 0) and the item starts from there.
    level3::CollectFrom(FullShovelItem, collectPosition);
}

void CoalView::RemoveShovel() {
    if (engine::GameObject* s = shovel.Get()) s->Destroy();
}

// ---- registration ------------------------------------------------------------------------

void RegisterCoalView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<CoalView>("CoalView")
        .Inherit("View")
        .Field("coalPickup", &CoalView::coalPickup)
        .Field("shovel", &CoalView::shovel)
        .Field("shovelInner", &CoalView::shovelInner)
        .Operation("CollectShovel", &CoalView::CollectShovel)
        .Operation("RemoveShovel", &CoalView::RemoveShovel);
}

}  // namespace game
