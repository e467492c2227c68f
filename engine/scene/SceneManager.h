#pragma once
// Loads scenes by name (replacing the current one at the end of a later frame) and keeps
// the persistent objects that survive every replacement. Notices come in the order
// "scene unloaded" (old name) -> "scene loaded" (new name) -> the new objects' Start.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Signal.h"

namespace engine {

class SceneManager {
public:
    using Loader = std::function<std::unique_ptr<Scene>(const std::string& name)>;

    SceneManager();
    void SetLoader(Loader loader) { sceneLoader = std::move(loader); }

    // Asks for a scene; the swap happens in the frame's scene-load phase, never inside the caller.
    void LoadScene(const std::string& name);
    bool IsLoading() const { return pending.has_value(); }
    const std::string& pendingSceneName() const;

    Scene* activeScene() const { return active.get(); }
    Scene& persistentScene() { return *persistent; }

    // Moves a root object (with its children) into the persistent set.
    void MarkPersistent(GameObject* object);

    // Looks a path up in the active scene, then among the persistent objects.
    GameObject* Find(std::string_view path) const;

    Signal<const std::string&> sceneUnloaded;
    Signal<const std::string&> sceneLoaded;
    // A requested scene that could not be built (its name); the current scene stays.
    Signal<const std::string&> sceneLoadFailed;

    // Frame phase: carries out a pending load. Returns true when a scene was swapped.
    bool CompletePendingLoad();
    // Installs a scene at once (used at boot and by tests).
    bool LoadSceneNow(const std::string& name);
    void InstallScene(std::unique_ptr<Scene> scene);
    void UnloadAll();

private:
    Loader sceneLoader;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::optional<std::string> pending;
};

}  // namespace engine
