/*
 * Adds completion, skipping and switchable colliders to a view. The colliders in objects come on
 * when the view has finished opening and go off when it closes or the puzzle completes.
 */
#include "framework/Puzzle.h"

#include "core/AnalyticsManager.h"
#include "core/EventManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

// Outside the open and close cycle of a close-up, the colliders come on at once.
void Puzzle::ActivateARMode() {
    View::ActivateARMode();
    EnableObjects(true);
}

void Puzzle::Open() { View::Open(); }

void Puzzle::OpenComplete() {
    View::OpenComplete();
    // A solved puzzle can be opened again, but its parts stay off.
    if (!isComplete) EnableObjects(true);
}

void Puzzle::Close() {
    View::Close();
    // In AR mode the parts stay usable after a close.
    if (!arMode) EnableObjects(false);
}

void Puzzle::OnUpdate(IPuzzlePart*) {}

// isComplete is set before the event so that handlers already see it. A skipped puzzle fires the
// event too, but is not tracked as completed.
void Puzzle::OnComplete(const Payload& data) {
    isComplete = true;
    EnableObjects(false);
    if (!skipped) AnalyticsManager::TrackCustomEvent("PuzzleComplete_" + gameObject().name());
    EventManager::FireViewEvent(EventManager::ViewEventType::Complete, this, data);
}

// Only marks and tracks the skip; it does not call OnComplete.
void Puzzle::SkipPuzzle() {
    if (!canSkip) return;
    skipped = true;
    AnalyticsManager::TrackCustomEvent("PuzzleSkipped_" + gameObject().name());
}

void Puzzle::EnableObjects(bool flag) {
    for (const auto& object : objects)
        if (engine::Collider* c = object.Get()) c->SetEnabled(flag);
}

// ---- registration ------------------------------------------------------------------------

void RegisterPuzzle() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Puzzle>("Puzzle")
        .Inherit("View")
        .Field("objects", &Puzzle::objects)
        .Field("canSkip", &Puzzle::canSkip)
        .Operation("SkipPuzzle", &Puzzle::SkipPuzzle)
        .Operation("EnableObjects", &Puzzle::EnableObjects);
}

}  // namespace game
