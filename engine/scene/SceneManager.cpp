/*
 * Keeps two scenes, the replaceable active one and a persistent one, and swaps the active one in
 * two steps. A request only records a name; completing it later builds the new scene, tears down
 * the old one and installs the new one. Completing a load, installing and unloading call the
 * current world without a null check, so a world must exist by then.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

SceneManager::SceneManager() : persistent(std::make_unique<Scene>("Persistent")) {
    persistent->isLive = true;
}

// A second request before the swap replaces the first.
void SceneManager::LoadScene(const std::string& name) { pending = name; }

const std::string& SceneManager::pendingSceneName() const {
    static const std::string none;
    return pending ? *pending : none;
}

void SceneManager::MarkPersistent(GameObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child is passed, because only roots can change scenes
    // here.
    GameObject* root = object->root();
    Scene* from = root->scene();
    if (from == persistent.get()) return;
    if (!from) {
        Log::Warning("MarkPersistent: " + root->Path() + " is not in a scene");
        return;
    }
    std::unique_ptr<GameObject> owned = from->DetachRoot(root);
    if (owned) persistent->AddRoot(std::move(owned));
}

GameObject* SceneManager::Find(std::string_view path) const {
    if (active)
        if (GameObject* found = active->Find(path)) return found;
    return persistent->Find(path);
}

bool SceneManager::CompletePendingLoad() {
    if (!pending) return false;
    const std::string name = *pending;
    // Cleared before the loader and the signals run, so a LoadScene call made from one of them
    // stays pending for a later pass.
    pending.reset();
    // Built before the old scene is touched, so a failed load leaves the current one running.
    std::unique_ptr<Scene> next = sceneLoader ? sceneLoader(name) : nullptr;
    if (!next) {
        Log::Error("scene \"" + name + "\" could not be loaded; the current scene stays");
        sceneLoadFailed.Emit(name);
        return false;
    }
    if (active) {
        // Copied because the scene that holds the name is gone when the signal is sent;
        // activeScene() is null at that moment.
        const std::string oldName = active->name();
        World::Current()->DestroySceneObjects(*active);
        active.reset();
        sceneUnloaded.Emit(oldName);
    }
    InstallScene(std::move(next));
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    return CompletePendingLoad();
}

void SceneManager::InstallScene(std::unique_ptr<Scene> scene) {
    active = std::move(scene);
    active->isLive = true;
    World::Current()->ActivateScene(*active);
    sceneLoaded.Emit(active->name());
}

// Sends no unload notice and leaves a pending request in place. The persistent scene is replaced
// by an empty live one, so persistentScene() stays usable, but references obtained earlier do not.
void SceneManager::UnloadAll() {
    World* world = World::Current();
    if (active) {
        world->DestroySceneObjects(*active);
        active.reset();
    }
    world->DestroySceneObjects(*persistent);
    persistent = std::make_unique<Scene>("Persistent");
    persistent->isLive = true;
}

}  // namespace engine
