/*
 * Drives the component life cycle: Awake, OnEnable, Start, Update, LateUpdate, OnDisable and
 * OnDestroy, with exceptions from these hooks caught and logged in Guard. Attaching, enabling or
 * activating leads to OnComponentAttached, which wakes a component and queues its Start. RunStarts
 * empties that queue and marks the update list stale, so the next update phase gathers the started
 * components in hierarchy order. Destruction takes two steps: QueueDestroy flags and queues, then
 * FlushDestroyed sends the notices and frees. Flags on the component (awoken, enableNotified,
 * hasStarted, destroyed) keep a hook from running twice when hooks call back into the world.
 */
#include "engine/scene/World.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

World* World::current = nullptr;

// Without a current world, callers share one static fallback clock, so the reference is valid
// before the first world exists and after the last is gone.
Time& Time::Current() {
    static Time fallback;
    return World::Current() ? World::Current()->time : fallback;
}

World::World() {
    // The scheduler keeps a pointer into this world's own clock, which stays good because a World
    // can't be copied.
    scheduler.SetClock(&time.time);
    // A second world does not take over by being built; it needs MakeCurrent.
    if (!current) current = this;
}

World::~World() {
    World* previous = current;
    // Hooks that run during the unload look up World::Current(), so the dying world has to be
    // current until its scenes are gone. Afterwards the earlier world returns, or null if it was
    // this one.
    current = this;
    scenes.UnloadAll();
    current = previous == this ? nullptr : previous;
}

namespace {
bool IsLive(const GameObject& object) {
    const Scene* scene = object.scene();
    return scene && scene->live();
}

std::string Describe(const char* what, const Component* component) {
    std::string text = "exception in ";
    if (component) {
        text += component->typeName().empty() ? std::string("component") : component->typeName();
        text += ".";
    }
    text += what;
    if (component) text += " of " + component->gameObject().Path();
    return text;
}
}  // namespace

void World::Guard(const char* what, const Component* component, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(Describe(what, component) + ": " + ex.what());
    } catch (...) {
        Log::Error(Describe(what, component));
    }
}

void World::Guard(const char* what, const std::function<void()>& fn) { Guard(what, nullptr, fn); }

// Also the shared path for enabling and for waking a hierarchy, so it must tolerate repeated
// calls: each flag is set before its hook, and a hook that re-enters here finds the step already
// taken. Awake runs even on a disabled component, as long as its object is active in a live scene.
void World::OnComponentAttached(Component& component) {
    MarkUpdateListStale();
    GameObject& object = component.gameObject();
    if (!IsLive(object) || !object.activeInHierarchy()) return;
    if (!component.awoken) {
        component.awoken = true;
        Guard("Awake", &component, [&] { component.Awake(); });
    }
    // Read after Awake on purpose: a component that disables itself in Awake gets no OnEnable and
    // no place in the start queue.
    if (component.isEnabled && !component.enableNotified && !component.destroyed) {
        component.enableNotified = true;
        Guard("OnEnable", &component, [&] { component.OnEnable(); });
        if (!component.hasStarted) pendingStarts.emplace_back(&component);
    }
}

void World::OnComponentEnabledChanged(Component& component) {
    MarkUpdateListStale();
    GameObject& object = component.gameObject();
    if (!IsLive(object) || !object.activeInHierarchy() || component.destroyed) return;
    if (component.isEnabled) {
        // Enabling may be the first time this component is eligible, so it takes the full attach
        // path, including a Start that is still owed.
        OnComponentAttached(component);
    } else if (component.enableNotified) {
        // OnDisable answers an earlier OnEnable; a component that never had one is switched off
        // silently.
        component.enableNotified = false;
        Guard("OnDisable", &component, [&] { component.OnDisable(); });
    }
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    MarkUpdateListStale();
    if (!IsLive(object)) return;
    if (nowActive)
        WakeAndEnable(object);
    else
        Disable(object);
}

void World::WakeAndEnable(GameObject& object) {
    // An object that is itself switched off ends the descent, so its whole subtree stays asleep
    // until it is activated.
    if (!object.selfActive || object.destroying) return;
    // Snapshots: a hook may add components or children.
    std::vector<Component*> list;
    for (const auto& c : object.componentList) list.push_back(c.get());
    for (Component* c : list) {
        if (!object.activeInHierarchy()) return;  // a hook switched the object off again
        if (!c->destroyed) OnComponentAttached(*c);
    }
    std::vector<GameObject*> kids;
    for (const auto& child : object.childObjects) kids.push_back(child.get());
    for (GameObject* child : kids)
        if (child->parentObject == &object && object.activeInHierarchy()) WakeAndEnable(*child);
}

void World::Disable(GameObject& object) {
    std::vector<Component*> list;
    for (const auto& c : object.componentList) list.push_back(c.get());
    for (Component* c : list) {
        // The test is on enableNotified, not on the active state, because the object may already
        // count as inactive by the time this runs.
        if (c->enableNotified) {
            c->enableNotified = false;
            Guard("OnDisable", c, [&] { c->OnDisable(); });
        }
    }
    std::vector<GameObject*> kids;
    for (const auto& child : object.childObjects) kids.push_back(child.get());
    for (GameObject* child : kids)
        if (child->parentObject == &object && child->selfActive) Disable(*child);
}

void World::ActivateScene(Scene& scene) {
    MarkUpdateListStale();
    // Awake may add or move roots, so the walk uses a copy and skips a root that has since gone to
    // another scene.
    std::vector<GameObject*> roots;
    for (const auto& r : scene.rootObjects) roots.push_back(r.get());
    for (GameObject* r : roots)
        if (r->scene() == &scene) WakeAndEnable(*r);
}

void World::RunStarts() {
    while (!pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapping lets a Start attach further components without disturbing this loop; they land
        // in the emptied queue and the outer loop starts them in the same call.
        batch.swap(pendingStarts);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            // A component that is inactive now is dropped from the queue with hasStarted still
            // false, so its next OnEnable queues it again. One queued twice by being toggled is
            // caught by hasStarted.
            if (!c || c->hasStarted || c->destroyed || !c->isActiveAndEnabled()) continue;
            c->hasStarted = true;
            // Gathering takes started components only, so the list must be rebuilt for this one to
            // get its first Update.
            MarkUpdateListStale();
            Guard("Start", c, [c] { c->Start(); });
        }
    }
}

namespace {
// Depth first over active objects only; run again only when the hierarchy has changed.
void CollectActive(GameObject& go, std::vector<Component*>& out) {
    // Returning here leaves out the whole subtree. An object's own components come before those of
    // its children.
    if (!go.activeSelf() || go.IsDestroying()) return;
    for (const auto& c : go.components())
        if (c->enabled() && c->started() && !c->IsDestroying()) out.push_back(c.get());
    for (size_t i = 0; i < go.children().size(); ++i) CollectActive(*go.children()[i], out);
}
}  // namespace

void World::CollectComponents(std::vector<Component*>& out) {
    out.clear();
    // Objects of the persistent scene update before those of the active scene.
    for (const auto& root : scenes.persistentScene().rootObjects) CollectActive(*root, out);
    if (Scene* active = scenes.activeScene())
        for (const auto& root : active->rootObjects) CollectActive(*root, out);
}

void World::CollectComponentsIfStale() {
    if (!updateListStale) return;
    CollectComponents(frameComponents);
    updateListStale = false;
}

void World::RunUpdates() {
    // An update that changes the hierarchy marks the list stale; this phase finishes the list it
    // started with (as a snapshot would), the next one gathers it again.
    CollectComponentsIfStale();
    for (Component* c : frameComponents)
        if (c->isActiveAndEnabled()) Guard("Update", c, [c] { c->Update(); });
}

void World::RunLateUpdates() {
    // Gathers again if an Update or a delayed action changed the hierarchy, so the late phase can
    // walk a different list from the one Update used.
    CollectComponentsIfStale();
    for (Component* c : frameComponents)
        if (c->isActiveAndEnabled()) Guard("LateUpdate", c, [c] { c->LateUpdate(); });
}

void World::QueueDestroy(GameObject& object) {
    if (object.destroying) return;
    MarkUpdateListStale();
    // The whole subtree is flagged at once, so a later request for a descendant returns early and
    // only the top object is queued. Nothing is freed until FlushDestroyed.
    object.VisitDepthFirst([](GameObject& go) {
        go.destroying = true;
        return true;
    });
    destroyQueue.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    if (component.destroying) return;
    MarkUpdateListStale();
    component.destroying = true;
    componentDestroyQueue.emplace_back(&component);
}

void World::SendDestroy(GameObject& object) {
    MarkUpdateListStale();
    // Disabling the subtree first means OnDisable reaches its active components before the first
    // OnDestroy runs. The visit below catches a component that is still marked as enabled.
    if (IsLive(object) && object.activeInHierarchy()) Disable(object);
    object.VisitDepthFirst([this](GameObject& go) {
        go.destroying = true;
        for (const auto& c : go.componentList) {
            if (c->destroyed) continue;
            if (c->enableNotified) {
                c->enableNotified = false;
                Guard("OnDisable", c.get(), [&] { c->OnDisable(); });
            }
            c->destroyed = true;
            // A component that never woke gets no OnDestroy, though it is still marked destroyed.
            if (c->awoken) Guard("OnDestroy", c.get(), [&] { c->OnDestroy(); });
        }
        // Sent after the object's own components had their notices and while the object still
        // exists, so listeners can use the reference.
        objectDestroyed.Emit(go);
        return true;
    });
}

void World::FlushDestroyed() {
    // Hooks may queue more destruction while this runs. Both queues are swapped out before they
    // are walked, and the loop repeats until neither has entries, with components handled ahead of
    // objects in each round.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        MarkUpdateListStale();
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue);
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed) continue;
            if (c->enableNotified) {
                c->enableNotified = false;
                Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
            c->destroyed = true;
            if (c->awoken) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
            auto& list = c->owner->componentList;
            // Erasing the owning pointer frees the component, so c must not be used after this.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue);
        for (const Ref<GameObject>& ref : objects) {
            GameObject* go = ref.Get();
            if (!go) continue;  // went with an ancestor
            SendDestroy(*go);
            if (go->parentObject) {
                go->parentObject->DetachChild(go);  // frees it
            } else if (Scene* scene = go->ownerScene) {
                scene->DetachRoot(go);  // frees it
            }
        }
    }
}

void World::DestroySceneObjects(Scene& scene) {
    MarkUpdateListStale();
    std::vector<GameObject*> roots;
    for (const auto& r : scene.rootObjects) roots.push_back(r.get());
    // All roots get their notices before any is freed, so an OnDestroy can still reach objects
    // under another root of the same scene.
    for (GameObject* r : roots) SendDestroy(*r);
    scene.rootObjects.clear();
}

size_t World::LiveObjectCount() const {
    size_t n = 0;
    auto count = [&n](GameObject&) {
        ++n;
        return true;
    };
    // The cast is needed to reach the persistent scene from a const method; the visitor merely
    // counts.
    const_cast<World*>(this)->scenes.persistentScene().VisitAll(count);
    if (Scene* active = scenes.activeScene()) active->VisitAll(count);
    return n;
}

}  // namespace engine
