#pragma once
// The game's process-wide publish/subscribe hub. Transitions, the level, views, the inventory
// and the touch layer announce what happened here without knowing who listens. Five families,
// each with its own handler list; handlers run at once, in the order they subscribed, and each
// receiver filters by event type itself.
//
// Subscribing: EventManager::OnLevelEvent.Add(this, &Level::OnLevelEvent) and the matching
// Remove when the receiver goes away, or Subscribe(...) for a token the receiver keeps as a
// member so the handler cannot outlive it.
#include "core/HandlerList.h"
#include "core/Payload.h"

namespace game {

class InventoryItem;
class Level;
class View;

class EventManager {
public:
    enum class SystemEventType {
        StartTransition = 0,
        TransitionInComplete = 1,
        TransitionOutComplete = 2,
        TransitionIn = 3,
        TransitionOut = 4,
        LevelSelected = 5,
        LevelInited = 6,
        LevelCompleted = 7,
        MainSceneOpened = 8,
        SceneUnloaded = 9,
        SceneLoadStarted = 10,
        OpenMenu = 11,
        ChangeGameMode = 12,
    };
    enum class InventoryEventType { Collect = 0, CollectComplete = 1, Select = 2, Deselect = 3, Drop = 5 };
    enum class LevelEventType {
        OpenView = 0,
        OpenViewComplete = 1,
        CloseView = 2,
        HintUsed = 7,
        CameraOrbit = 10
    };
    enum class ViewEventType { Complete = 0, Action = 1 };
    enum class TouchEventType { Swipe = 0, Pinch = 1 };

    // Handler shapes of the five families. The level, view and item arguments are borrowed for
    // the call only.
    using SystemEvent = void(SystemEventType type, const Payload& data);
    using InventoryEvent = void(InventoryEventType type, InventoryItem* item);
    using LevelEvent = void(LevelEventType type, Level* level, const Payload& data);
    using ViewEvent = void(ViewEventType type, View* view, const Payload& data);
    using TouchEvent = void(TouchEventType type, const Payload& delta);

    static inline HandlerList<SystemEvent> OnSystemEvent;
    static inline HandlerList<InventoryEvent> OnInventoryEvent;
    static inline HandlerList<LevelEvent> OnLevelEvent;
    static inline HandlerList<ViewEvent> OnViewEvent;
    static inline HandlerList<TouchEvent> OnTouchEvent;

    static void FireSystemEvent(SystemEventType type, const Payload& data = {});
    static void FireInventoryEvent(InventoryEventType type, InventoryItem* item);
    static void FireLevelEvent(LevelEventType type, Level* level, const Payload& data = {});
    static void FireViewEvent(ViewEventType type, View* view, const Payload& data = {});
    static void FireTouchEvent(TouchEventType type, const Payload& delta);

    // Empties every family (a test starting afresh, or the end of a run).
    static void Clear();
};

}  // namespace game
