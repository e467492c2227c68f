#pragma once
// Behaviour and data attached to a game object. The life cycle:
// Awake (once, when the object is first active) -> OnEnable -> Start (once, before the
// first Update) -> Update / LateUpdate each frame -> OnDisable -> OnDestroy.
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/PointerEvent.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return hasStarted; }

    // The registered type name ("MeshRenderer", "Touchable", ...); set by the registry.
    const std::string& typeName() const { return registeredType; }
    void SetTypeName(std::string name) { registeredType = std::move(name); }

    template <class T>
    T* GetComponent() const;

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer hooks: a press on this object's collider, and the release of that press
    // (wherever the pointer is then).
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Whether this component takes pointer presses at all (lets dispatch skip the rest).
    virtual bool HandlesPointer() const { return false; }

    // Trigger hooks from the physics world.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Called once after the scene loader has set every field and resolved references,
    // before Awake. Lets a component check its authored data.
    virtual void OnLoaded() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    std::string registeredType;
    bool isEnabled = true;
    bool awoken = false;
    bool hasStarted = false;
    bool enableNotified = false;  // OnEnable sent and OnDisable not yet
    bool destroyed = false;
};

}  // namespace engine

// GameObject defines Component::GetComponent once both classes are complete.
#include "engine/scene/GameObject.h"
