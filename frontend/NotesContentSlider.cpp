/*
 * Links the journal's scroll view to Notes: position changes and the start and end of a drag are
 * passed on, while the snapping itself is done there. Init must be called first, since without a
 * journal the drag handlers do nothing.
 */
#include "frontend/NotesContentSlider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Notes.h"

namespace game {

void NotesContentSlider::Init(Notes* notes) {
    parentNotes = engine::Ref<Notes>(notes);
    // A view assigned in the scene wins; otherwise the one on this same object is used.
    if (!scrollRect)
        scrollRect = engine::Ref<engine::ScrollRect>(gameObject().GetComponent<engine::ScrollRect>());
    // Dropping the old listener first keeps a repeated Init from reporting each move twice.
    valueChanged.Release();
    if (engine::ScrollRect* view = scrollRect.Get()) {
        // The listener captures its own Ref, not this, so it ignores moves once the journal has
        // gone.
        engine::Ref<Notes> journal = parentNotes;
        valueChanged = view->onValueChanged.AddListener([journal](glm::vec2 value) {
            if (Notes* n = journal.Get()) n->OnContentDrag(value);
        });
    }
}

void NotesContentSlider::StopMoving() {
    if (engine::ScrollRect* view = scrollRect.Get()) view->StopMovement();
}

void NotesContentSlider::SetPositionFromValue(glm::vec2 value) {
    if (engine::ScrollRect* view = scrollRect.Get()) view->SetNormalizedPosition(value);
}

// The pointer position is not needed; the start of the drag alone suspends snapping.
void NotesContentSlider::OnBeginDrag(glm::vec2) {
    if (Notes* journal = parentNotes.Get()) journal->OnNoteContentDragStart();
}

void NotesContentSlider::OnEndDrag() {
    if (Notes* journal = parentNotes.Get()) journal->OnNoteContentDragEnd();
}

// ---- registration ------------------------------------------------------------------------

void RegisterNotesContentSlider() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<NotesContentSlider>("NotesContentSlider")
        .Field("scrollRect", &NotesContentSlider::scrollRect)
        .Operation("StopMoving", &NotesContentSlider::StopMoving);
}

}  // namespace game
