#pragma once
// The engine's current world: the scenes, the clock, the named delayed actions, the
// destruction queue and the services other engine modules register (tweens, physics,
// input, audio, ...). Exactly one world is current at a time.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current; }
    void MakeCurrent() { current = this; }

    Time time;
    Scheduler scheduler;
    SceneManager scenes;

    // Services by type, owned by whoever registers them (the app owns them).
    template <class T>
    void SetService(T* service) {
        services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* GetService() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Frame phases (the app's frame loop calls them in order).
    void RunStarts();
    void RunUpdates();
    void RunDelayedActions() { scheduler.Run(time.time); }
    void RunLateUpdates();
    void FlushDestroyed();

    // Life cycle plumbing used by GameObject, Component and Scene.
    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // Wakes and enables a whole scene that has just been installed, in hierarchy order.
    void ActivateScene(Scene& scene);
    // Destroys a scene's objects at once (disable, destroy notices, then free).
    void DestroySceneObjects(Scene& scene);

    // Runs fn, logging instead of propagating any exception (the engine's callback boundary).
    static void Guard(const char* what, const Component* component, const std::function<void()>& fn);
    static void Guard(const char* what, const std::function<void()>& fn);

    // Notices other modules hook into to drop what belongs to a dying object.
    Signal<GameObject&> objectDestroyed;

    size_t LiveObjectCount() const;

    // Something changed that may change which components update, or in what order (an object
    // moved, switched on or off, created or destroyed; a component started or switched): the
    // frame's list of updating components is gathered again before it is next walked.
    void MarkUpdateListStale() { updateListStale = true; }

private:
    void WakeAndEnable(GameObject& object);
    void Disable(GameObject& object);
    void SendDestroy(GameObject& object);
    void CollectComponents(std::vector<Component*>& out);
    void CollectComponentsIfStale();

    static World* current;
    std::unordered_map<std::type_index, void*> services;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<Component*> frameComponents;  // the components that update, in hierarchy order
    bool updateListStale = true;
};

}  // namespace engine
