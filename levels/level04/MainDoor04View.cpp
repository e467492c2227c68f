/*
 * Runs the usual main door pop, then puts the door's tap on a timer of its own, so that the scene
 * can set how long the door stays untappable.
 */
#include "levels/level04/MainDoor04View.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void MainDoor04View::PopDoor() {
    MainDoorView::PopDoor();
    // Cancelling after the base pop drops a call already waiting under this name, whether from the
    // base or an earlier pop, so tapDelay alone decides the moment.
    content::CancelNamed(*this, "EnableDoorTap");
    content::InvokeNamed(*this, "EnableDoorTap", tapDelay, &MainDoorView::EnableDoorTap);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor04View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainDoor04View>("MainDoor04View")
        .Inherit("MainDoorView")
        .Field("tapDelay", &MainDoor04View::tapDelay);
}

}  // namespace game
