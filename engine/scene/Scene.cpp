/*
 * Holds the root objects and hands their ownership in and out, while deeper levels are left to the
 * objects themselves. Adding or removing a root marks the world's update list stale and keeps the
 * root's scene pointer in step with the list. Path lookup picks a root by the first segment, then
 * passes the remainder to that root.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent)
        parent->AttachChild(std::move(object));
    else
        AddRoot(std::move(object));
    return raw;
}

// Takes ownership of a non-null object. An index from 0 to the current size inserts there;
// anything else, including the default -1, appends.
void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    if (World* world = World::Current()) world->MarkUpdateListStale();
    root->ownerScene = this;
    root->parentObject = nullptr;
    GameObject& ref = *root;
    if (index < 0 || index > static_cast<int>(rootObjects.size()))
        rootObjects.push_back(std::move(root));
    else
        rootObjects.insert(rootObjects.begin() + index, std::move(root));
    // Writing the position back unchanged marks the whole subtree dirty, so matrices cached under
    // a former parent are rebuilt.
    ref.transform().SetLocalPosition(ref.transform().localPosition());  // refresh cached world pose
    if (isLive && ref.activeInHierarchy() && World::Current()) World::Current()->OnActiveChanged(ref, true);
}

// The returned pointer is the sole owner, and the object's scene() is null until it is attached
// again.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    if (World* world = World::Current()) world->MarkUpdateListStale();
    for (auto it = rootObjects.begin(); it != rootObjects.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            rootObjects.erase(it);
            owned->ownerScene = nullptr;
            return owned;
        }
    }
    return nullptr;
}

int Scene::RootIndex(const GameObject* root) const {
    for (size_t i = 0; i < rootObjects.size(); ++i)
        if (rootObjects[i].get() == root) return static_cast<int>(i);
    return -1;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Root names may repeat. For "/Room/Desk", a "Room" without a "Desk" is passed over and the
    // next "Room" is tried.
    for (const auto& root : rootObjects) {
        if (root->name() != head) continue;
        if (rest.empty()) return root.get();
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

void Scene::VisitAll(const std::function<bool(GameObject&)>& visit) {
    // Indexing keeps the loop valid if the visitor appends roots; those are visited too.
    for (size_t i = 0; i < rootObjects.size(); ++i) rootObjects[i]->VisitDepthFirst(visit);
}

}  // namespace engine
