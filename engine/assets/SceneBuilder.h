#pragma once
// Turns authored objects into game objects through the component registry. Shared by the
// scene loader and by Instantiate: both first read the JSON into one plain form (prefabs
// expanded, shorthands such as "mesh" or "collider" turned into components), then build.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct AuthoredComponent {
    std::string type;
    std::string where;  // the entry in the file, for messages: "components[2]", "collider", ...
    std::string file;   // the file the entry was written in
    Json fields = Json::object();
    std::map<std::string, std::string> fieldFiles;  // fields overridden from another file
};

struct AuthoredObject {
    std::string file;            // the file the object was written in
    std::string path;            // its place in the scene, for messages
    Json keys = Json::object();  // name, position, rotation, scale, active, layer, tag
    std::map<std::string, std::string> keyFiles;
    std::vector<AuthoredComponent> components;
    std::vector<AuthoredObject> children;

    std::string Name() const;
    // The plain form of the object itself, children left out: what a copy is built from.
    // {keys..., "components": [{"type": T, "fields": {...}}]}, so a field may be called "type".
    Json ToJson() const;
    static AuthoredObject FromJson(const Json& plain, const std::string& file, const std::string& path);
};

class SceneBuilder {
public:
    // Answers a prefab's document and its file; false (with `error` set) when there is none.
    using PrefabSource =
        std::function<bool(const std::string& name, Json& document, std::string& file, std::string& error)>;

    static constexpr int kPrefabDepthLimit = 8;

    explicit SceneBuilder(LoadContext& context, PrefabSource prefabs = {});

    // Reads an authored object and its children; problems go to the context. Answers
    // nothing when the entry is not an object at all.
    std::optional<AuthoredObject> Read(const Json& entry, const std::string& file,
                                       const std::string& parentPath);

    // Sets the object's keys and adds its components (children are the caller's business).
    void Apply(GameObject& object, const AuthoredObject& authored);

    // Resolves the deferred references; answers whether the whole load is clean.
    bool ResolveReferences(const std::function<GameObject*(GameObject* from, const std::string& path)>& find);
    // Tells every component made by this builder that its fields and references are set.
    void NotifyLoaded();

    const std::vector<Component*>& createdComponents() const { return created; }

private:
    std::optional<AuthoredObject> ReadObject(const Json& entry, const std::string& file,
                                             const std::string& parentPath, const std::string* instanceName,
                                             std::vector<std::string>& prefabChain);
    void ApplyOverrides(AuthoredObject& target, const Json& entry, const std::string& file,
                        std::vector<std::string>& prefabChain);
    void Error(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& message);

    LoadContext& ctx;
    PrefabSource prefabs;
    std::vector<Component*> created;
};

}  // namespace engine
