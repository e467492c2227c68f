/*
 * Answers what lies under a screen point by walking the root canvases, then climbs from the hit
 * object to find who handles it. Raycast collects hits in draw order and reverses them, so the
 * first entry is the topmost. PressHandlerAt chains the two and looks only at that topmost hit: a
 * cover with no handler at or above it hides a button behind it.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

bool TakesRay(const CanvasElement& e, glm::vec2 p) {
    return e.graphic->raycastTarget() && e.blocksRaycasts && e.rect.Contains(p);
}

// Walks up from `hit` to the object carrying its root canvas, returning the first that `has`.
template <class Has>
GameObject* FirstUp(GameObject& hit, Has&& has) {
    for (GameObject* go = &hit; go; go = go->parent()) {
        if (go->activeInHierarchy() && !go->IsDestroying())
            for (const auto& c : go->components())
                if (c->isActiveAndEnabled() && !c->IsDestroying() && has(*c)) return go;
        // Tested after the components, so handlers on the root canvas object itself still count. A
        // nested canvas does not end the climb.
        if (const Canvas* canvas = go->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}

}  // namespace

std::vector<UiHit> CanvasRaycaster::Raycast(glm::vec2 screenPoint) {
    std::vector<UiHit> hits;  // back to front while collecting
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->Walk([&](const CanvasElement& e) {
            if (TakesRay(e, screenPoint)) {
                GameObject& object = e.graphic->gameObject();
                hits.push_back(UiHit{e.graphic, &object, canvas, object.layer()});
            }
            return true;
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool CanvasRaycaster::IsPointerOver(glm::vec2 screenPoint) {
    bool over = false;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->Walk([&](const CanvasElement& e) {
            over = TakesRay(e, screenPoint);
            // Stops at the first hit, whichever element it is, since overlap order does not matter
            // for a yes or no.
            return !over;
        });
        if (over) return true;
    }
    return false;
}

GameObject* CanvasRaycaster::PressHandlerFor(GameObject& hit) {
    return FirstUp(hit, [](const Component& c) { return c.HandlesPointer(); });
}

GameObject* CanvasRaycaster::DragHandlerFor(GameObject& hit) {
    return FirstUp(hit, [](const Component& c) { return dynamic_cast<const DragHandler*>(&c) != nullptr; });
}

GameObject* CanvasRaycaster::PressHandlerAt(glm::vec2 screenPoint) {
    const std::vector<UiHit> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : PressHandlerFor(*hits.front().object);
}

}  // namespace engine
