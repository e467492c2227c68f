/*
 * Passes each announcement straight to its family's handler list; the handlers have run by the
 * time a Fire call returns.
 */
#include "core/EventManager.h"

namespace game {

void EventManager::FireSystemEvent(SystemEventType type, const Payload& data) {
    OnSystemEvent.Fire(type, data);
}

void EventManager::FireInventoryEvent(InventoryEventType type, InventoryItem* item) {
    OnInventoryEvent.Fire(type, item);
}

void EventManager::FireLevelEvent(LevelEventType type, Level* level, const Payload& data) {
    OnLevelEvent.Fire(type, level, data);
}

void EventManager::FireViewEvent(ViewEventType type, View* view, const Payload& data) {
    OnViewEvent.Fire(type, view, data);
}

void EventManager::FireTouchEvent(TouchEventType type, const Payload& delta) {
    OnTouchEvent.Fire(type, delta);
}

// The lists are static and shared by the whole process, so this drops the handlers of all
// receivers, not just the caller's.
void EventManager::Clear() {
    OnSystemEvent.Clear();
    OnInventoryEvent.Clear();
    OnLevelEvent.Clear();
    OnViewEvent.Clear();
    OnTouchEvent.Clear();
}

}  // namespace game
