/*
 * Wraps two steps of the base door: PopDoor adds a timed call after the base's work, and
 * OpenDoorCompletely closes the view before it.
 */
#include "levels/level14/MainDoor14View.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void MainDoor14View::PopDoor() {
    MainDoorView::PopDoor();
    // Comes after the base call, so whatever is pending under this name by then gives way to a
    // single call timed by tapDelay.
    content::CancelNamed(*this, "EnableDoorTap");
    content::InvokeNamed(*this, "EnableDoorTap", tapDelay, &MainDoorView::EnableDoorTap);
}

void MainDoor14View::OpenDoorCompletely() {
    if (opened) return;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    MainDoorView::OpenDoorCompletely();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor14View() {
    engine::ComponentRegistry::Instance()
        .Register<MainDoor14View>("MainDoor14View")
        .Inherit("MainDoorView")
        .Field("tapDelay", &MainDoor14View::tapDelay);
}

}  // namespace game
