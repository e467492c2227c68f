#pragma once
// The base of every interaction component in a view (tap targets, rotators, sliders, drag
// areas, draggables, reactors). It owns the two switches that decide whether the component
// answers the pointer (the content's `isEnabled` and the owning view's `isActivated`, combined
// on its collider), the list of listeners its component events go to, and the hook that tells
// the level's hint logic the player did something.
#include <string>
#include <vector>

#include "core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IComponentEventReceiver.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class BaseComponent : public engine::Component {
public:
    using ComponentEventType = game::ComponentEventType;

    // The tap component last pressed; a release acts only on it. Reads as null once that
    // component is destroyed, and is cleared by the release.
    static inline engine::Ref<BaseComponent> currentComponent;

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> listeners;  // objects whose receiver listens
    bool isEnabled = true;    // the content's switch: the component takes part in play
    bool isActivated = true;  // the owning view's switch: on while the view is open
    bool doUpdate = true;     // subclasses move per frame only while set
    bool hintEnabled = true;
    bool hasHint = true;
    bool hintWhenDisabled = false;
    bool haptics = true;
    float progress = 0.0f;
    float currentProgress = 0.0f;
    float value = 0.0f;  // also the default event data
    float minValue = 0.0f;
    float maxValue = 100.0f;
    std::string componentId;  // the object's name when left empty

    // Run-time state.
    engine::Ref<engine::Collider> collider;  // the pointer collider
    engine::Ref<engine::Camera> camera;      // the main camera, taken at Init

    // Virtual slots.
    // Takes (or adds) the collider, builds the listener list, names the component. Subclasses
    // call it first.
    virtual void Init();
    // Called at the end of every Enable and Kill with the new isEnabled.
    virtual void OnEnabled(bool flag);
    virtual void Finish();

    // Appends a receiver (after Init; no duplicate check). A null receiver is an empty entry.
    void AddListener(IComponentEventReceiver* listener);
    // Sends an event to every listener in order, then runs the level's hint hook (not for
    // Update and Finish). Without data the listeners get `value` as a float. Before Init this
    // sends nothing.
    void DispatchEvent(ComponentEventType type, const Payload& data = {});

    void Enable(bool flag, bool keepUpdating = true);
    void Activate(bool flag);
    // The collider is on exactly when the component is both enabled and activated.
    void UpdateCollider();
    // Switches the component off and removes its object: at once (at the end of the frame), or
    // after fading it out over 0.2 s.
    void Kill(bool instant = true);

    // Whether Init has built the listener list.
    bool initialised() const { return hasListenerList; }
    // The receivers in the order they were added; dead or empty entries read as null.
    std::vector<IComponentEventReceiver*> listenerScripts() const;

    void OnDestroy() override;

    // Seconds a non-instant Kill takes to fade the object out.
    static constexpr float KillFadeTime = 0.2f;

private:
    struct Listener {
        IComponentEventReceiver* receiver = nullptr;
        engine::Ref<engine::Object> life;  // the receiver's object, when it is one
        bool guarded = false;              // false: a receiver that is not a scene object
        IComponentEventReceiver* Get() const;
    };
    std::vector<Listener> listenerList;
    bool hasListenerList = false;
};

}  // namespace game
