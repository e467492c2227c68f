/*
 * Implements a tree of named nodes in which a parent owns its children through unique pointers,
 * while the links upward are raw pointers. Only the topmost node stores a scene pointer, so
 * questions about scene, path or effective activity are answered by climbing the parents. Lookups
 * go the other way, down the child lists. Edits to the tree or to active flags first tell the
 * current world, if there is one, that its update list is stale.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

// trs gets this object while the parent pointer and the child and component lists are not yet
// constructed, so Transform's constructor must not read them.
GameObject::GameObject(std::string name) : objectName(std::move(name)), trs(*this) {}

GameObject::~GameObject() {
    // Children go first, then components, so nothing outlives what it belongs to.
    childObjects.clear();
    // Without these explicit clears, reverse declaration order would destroy the components before
    // the children.
    componentList.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject)
        if (!o->selfActive) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == selfActive) return;
    if (World* world = World::Current()) world->MarkUpdateListStale();
    // The effective state is compared, not the flag: under an inactive parent both values are
    // false, so the flag changes but the world is not notified.
    const bool was = activeInHierarchy();
    selfActive = active;
    const bool now = activeInHierarchy();
    if (was != now && World::Current()) World::Current()->OnActiveChanged(*this, now);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o->ownerScene;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o;
}

std::string GameObject::Path() const {
    std::string path;
    // Builds from the leaf upward: "/Drawer", then "/Desk/Drawer", then "/Room/Desk/Drawer".
    for (const GameObject* o = this; o; o = o->parentObject) path = "/" + o->objectName + path;
    return path;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : childObjects)
        if (child->objectName == name) return child.get();
    return nullptr;
}

namespace {
// Consumes one segment per call. Empty and "." segments stay on the same object, so "Desk//Lid"
// equals "Desk/Lid". If the first "Desk" has no "Lid", the search backs out and tries the next
// "Desk".
GameObject* FindBySegments(GameObject* from, std::string_view path) {
    if (path.empty()) return from;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head.empty() || head == ".") return FindBySegments(from, rest);
    if (head == "..") {
        if (from->parent()) return FindBySegments(from->parent(), rest);
        Scene* scene = from->scene();  // above a root: its siblings are the scene's roots
        return scene ? scene->Find(rest) : nullptr;
    }
    // Names need not be unique: try each match in order.
    for (const auto& child : from->children())
        if (child->name() == head)
            if (GameObject* found = FindBySegments(child.get(), rest)) return found;
    return nullptr;
}
}  // namespace

// A leading "/" restarts from the scene's roots and gives null on a detached object; an empty path
// returns this object.
GameObject* GameObject::Find(std::string_view relativePath) {
    if (!relativePath.empty() && relativePath.front() == '/') {
        Scene* s = scene();
        return s ? s->Find(relativePath) : nullptr;
    }
    return FindBySegments(this, relativePath);
}

GameObject* GameObject::FindDeep(std::string_view name) {
    GameObject* found = nullptr;
    VisitDepthFirst([&](GameObject& go) {
        // Returning false only prunes one subtree, so siblings are still visited after a match;
        // this check keeps the first match from being overwritten.
        if (found) return false;
        if (&go != this && go.objectName == name) found = &go;
        return found == nullptr;
    });
    return found;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// The component must not be null. Its owner is set before the world hears of it, and ref stays
// valid because moving the pointer does not move the component.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    componentList.push_back(std::move(component));
    if (World* world = World::Current()) world->OnComponentAttached(ref);
}

void GameObject::VisitDepthFirst(const std::function<bool(GameObject&)>& visit) {
    if (!visit(*this)) return;
    // Index loop: a visitor may add children.
    for (size_t i = 0; i < childObjects.size(); ++i) childObjects[i]->VisitDepthFirst(visit);
}

// Only queues the request, so the object still exists when this returns.
void GameObject::Destroy() {
    if (World* world = World::Current()) {
        world->QueueDestroy(*this);
    } else {
        Log::Warning("Destroy of " + Path() + " without a world: ignored");
    }
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    if (World* world = World::Current()) world->QueueDestroy(*component);
}

// The caller receives ownership, and dropping the result destroys the child. A pointer that is not
// a direct child gives null.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    if (World* world = World::Current()) world->MarkUpdateListStale();
    for (auto it = childObjects.begin(); it != childObjects.end(); ++it) {
        if (it->get() == child) {
            // Ownership leaves the slot before the erase, which would otherwise delete the child.
            std::unique_ptr<GameObject> owned = std::move(*it);
            childObjects.erase(it);
            owned->parentObject = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, int index) {
    if (World* world = World::Current()) world->MarkUpdateListStale();
    child->parentObject = this;
    // Only roots carry a scene pointer; scene() finds it by climbing from here.
    child->ownerScene = nullptr;
    if (index < 0 || index > static_cast<int>(childObjects.size()))
        childObjects.push_back(std::move(child));
    else
        childObjects.insert(childObjects.begin() + index, std::move(child));
}

}  // namespace engine
