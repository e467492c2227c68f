/*
 * Plays a different rustle for each of the three sheets when its drag ends. It keeps no state, so
 * moving a sheet again plays its sound again.
 */
#include "levels/level04/NewspapersView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Draggable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void NewspapersView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    // The null check matters beyond safety of use: an unset paper reference also yields null, so a
    // null sender would match it and play a sound. Events other than Stop are ignored.
    if (!component || evt != ComponentEventType::Stop) return;
    if (component == paper1.Get())
        SoundEngine::PlaySound("LVL4_papermove1st");
    else if (component == paper2.Get())
        SoundEngine::PlaySound("LVL4_papermove2nd");
    else if (component == paper3.Get())
        SoundEngine::PlaySound("LVL4_papermove3rd");
}

// ---- registration ------------------------------------------------------------------------

void RegisterNewspapersView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<NewspapersView>("NewspapersView")
        .Inherit("View")
        .Field("paper1", &NewspapersView::paper1)
        .Field("paper2", &NewspapersView::paper2)
        .Field("paper3", &NewspapersView::paper3);
}

}  // namespace game
