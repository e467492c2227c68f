#pragma once
// What the pointer is over on the canvases: every element that takes rays under a screen point,
// topmost first (root canvases by sort order, and inside one the later sibling above). An
// element counts at any alpha, even 0, so a faded-out cover still blocks; an element under a
// canvas group that lets rays through does not count.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    int layer = 0;  // the object's layer
};

class CanvasRaycaster {
public:
    static std::vector<UiHit> Raycast(glm::vec2 screenPoint);
    static bool IsPointerOver(glm::vec2 screenPoint);

    // The object a press on `hit` goes to: the hit object or its nearest ancestor, within its
    // canvas, with an enabled component that takes pointer presses. Null when none does.
    static GameObject* PressHandlerFor(GameObject& hit);
    // The same walk for things that follow drags.
    static GameObject* DragHandlerFor(GameObject& hit);
    // PressHandlerFor the topmost element under the point; null when there is none.
    static GameObject* PressHandlerAt(glm::vec2 screenPoint);
};

inline std::vector<UiHit> UiRaycast(glm::vec2 screenPoint) { return CanvasRaycaster::Raycast(screenPoint); }
inline bool IsPointerOverCanvas(glm::vec2 screenPoint) { return CanvasRaycaster::IsPointerOver(screenPoint); }

}  // namespace engine
