#pragma once
// Sits on the journal's scroll view and tells the journal when the player takes hold of the
// page strip (snapping stops) and lets go (the journal picks the page to snap to). It must come
// after the scroll view on the object, so the view has its release velocity by then.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/ui/DragHandler.h"

namespace engine {
class ScrollRect;
}

namespace game {

class Notes;

class NotesContentSlider : public engine::Component, public engine::DragHandler {
public:
    // ---- scene data
    engine::Ref<engine::ScrollRect> scrollRect;  // found on the object when not set

    engine::Ref<Notes> parentNotes;

    // Called by the journal once; the view's moves are reported to it from then on.
    void Init(Notes* notes);
    void StopMoving();
    void SetPositionFromValue(glm::vec2 value);

    void OnBeginDrag(glm::vec2 delta) override;
    void OnEndDrag() override;

private:
    engine::Subscription valueChanged;
};

}  // namespace game
