#pragma once
// A named node of a scene: it owns its transform, its components and its children.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    int layer() const { return objectLayer; }
    void SetLayer(int layer) { objectLayer = layer; }
    std::string tag;

    Transform& transform() { return trs; }
    const Transform& transform() const { return trs; }

    // Active flags: its own, and its own together with every ancestor's.
    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // The scene holding this object (its root's scene); null while detached.
    Scene* scene() const;
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    GameObject* root();
    // "/"-separated path from the scene root, e.g. "/Room/Desk/Drawer".
    std::string Path() const;

    // Finds a direct child by name, or a descendant by a relative path ("Lid", "Desk/Lid", "../Drawer").
    GameObject* FindChild(std::string_view name) const;
    GameObject* Find(std::string_view relativePath);
    // First descendant (depth first, hierarchy order) with this name.
    GameObject* FindDeep(std::string_view name);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : componentList)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitDepthFirst([&](GameObject& go) {
            if (found) return false;
            if (!includeInactive && !go.activeInHierarchy()) return false;
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every component of type T on this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> result;
        VisitDepthFirst([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            for (const auto& c : go.componentList)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) result.push_back(t);
            return true;
        });
        return result;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    // Visits this object and its descendants depth first; the visitor returns false to skip
    // an object's children.
    void VisitDepthFirst(const std::function<bool(GameObject&)>& visit);

    // Marks this object (and its subtree) for destruction at the end of the frame.
    void Destroy();
    static void Destroy(Component* component);

    // Template instantiation: set by the scene loader on objects it creates, so a copy can be
    // built from the same authored data.
    std::shared_ptr<const void> sourceData;

    // Hierarchy edits, used by Transform.
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool becameActive);

    std::string objectName;
    int objectLayer = 0;
    bool selfActive = true;
    Transform trs;
    GameObject* parentObject = nullptr;
    Scene* ownerScene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
