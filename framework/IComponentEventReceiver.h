#pragma once
// Whatever listens to interaction components: views and puzzles, the level, the tutorials.
// A component sends its events to the receivers of the objects named in its `listeners`.
#include "core/Payload.h"

namespace game {

class BaseComponent;

// What an interaction component reports. Declared here so receivers need not see the
// component class; BaseComponent::ComponentEventType names the same enumeration.
enum class ComponentEventType {
    Start = 0,
    Stop = 1,
    Update = 2,
    Snap = 3,
    Action = 4,
    Tap = 5,
    Finish = 6,
    MouseDown = 7,  // never sent; kept so the numbering matches the authored data
    MouseUp = 8,
};

class IComponentEventReceiver {
public:
    virtual ~IComponentEventReceiver() = default;
    // `component` is borrowed for the call only; `value` is the event data (a float, a vector,
    // an integer or a string, per component kind).
    virtual void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                       const Payload& value) = 0;
};

}  // namespace game
