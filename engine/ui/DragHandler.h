#pragma once
// A mix-in beside Component for things that follow a drag that began on them or below them (the
// journal's scroll view, and the snapping slider that sits on the same object). Deltas are the
// pointer's movement in screen pixels since the previous call.
#include <glm/glm.hpp>

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(glm::vec2 delta) { (void)delta; }
    virtual void OnDrag(glm::vec2 delta) { (void)delta; }
    virtual void OnEndDrag() {}
};

}  // namespace engine
