#pragma once
// Builds scenes from their files, scenes/<Name>.json under the resource root, with prefabs
// from prefabs/<Name>.json. A malformed file is refused as a whole: every problem is logged
// as one line "file: object path: field: message" and the load answers null. The scene it
// answers is not live yet; the scene manager installs it (SceneManager::SetLoader).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class SceneLoader {
public:
    explicit SceneLoader(const Resources& resources) : resources(resources) {}

    // scenes/<name>.json as the scene <name>.
    std::unique_ptr<Scene> Load(const std::string& name);
    // A document already read; `file` names it in messages.
    std::unique_ptr<Scene> LoadDocument(const Json& document, const std::string& file,
                                        const std::string& sceneName);

    // The problems of the last load (also logged).
    const std::vector<std::string>& errors() const { return lastErrors; }
    // What the scene checks (SceneChecks) found in the last scene loaded; it loads anyway.
    const std::vector<std::string>& checkErrors() const { return lastCheckErrors; }
    const std::vector<std::string>& checkWarnings() const { return lastCheckWarnings; }

    // For SceneManager::SetLoader; the loader must outlive the scene manager's use of it.
    SceneManager::Loader AsSceneManagerLoader() {
        return [this](const std::string& name) { return Load(name); };
    }

private:
    void RunChecks(const Scene& scene, const std::string& file);

    const Resources& resources;
    std::vector<std::string> lastErrors;
    std::vector<std::string> lastCheckErrors;
    std::vector<std::string> lastCheckWarnings;
};

}  // namespace engine
