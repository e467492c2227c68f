#pragma once
// A named set of root objects. A scene owns its objects; a live scene runs their life cycle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    // Live once installed in the world: new objects and components then run their life cycle.
    bool live() const { return isLive; }

    // Creates an object at the root or under a parent; it starts its life cycle at once in a live scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects; }
    int RootIndex(const GameObject* root) const;

    // "/Room/Desk" or "Room/Desk": a path from the scene root.
    GameObject* Find(std::string_view path) const;
    // Visits every object depth first in hierarchy order.
    void VisitAll(const std::function<bool(GameObject&)>& visit);

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    std::string sceneName;
    bool isLive = false;
    std::vector<std::unique_ptr<GameObject>> rootObjects;
};

}  // namespace engine
