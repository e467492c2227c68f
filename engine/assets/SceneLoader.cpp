/*
 * Turns a scene file into a Scene in stages. Load vets the name and reads the JSON; LoadDocument
 * reads the entries into authored objects, builds game objects from them, resolves references, and
 * then either answers null with the errors or runs the checks and notifies the components.
 * Problems gather in one LoadContext shared with the builder, so one load can report many of them
 * before it refuses the scene. The prefab cache and the builder live only for one LoadDocument
 * call.
 */
#include "engine/assets/SceneLoader.h"

#include <map>
#include <optional>

#include "engine/assets/JsonReader.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneChecks.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Each prefab file is read once per scene, however many objects use it.
class PrefabCache {
public:
    explicit PrefabCache(const Resources& resources) : resources(resources) {}

    // Failures are cached like documents: a missing prefab used by fifty objects is looked up once
    // and gives the same error fifty times. The file name is filled in even when the answer is
    // false.
    bool Get(const std::string& name, Json& document, std::string& file, std::string& error) {
        file = "prefabs/" + name + ".json";
        auto it = entries.find(name);
        if (it == entries.end()) {
            Entry entry;
            // The path test comes first, so a refused name is never looked up or read.
            if (!Resources::IsSafePath(file)) {
                entry.error = "bad prefab name \"" + name + "\"";
            } else if (!resources.Exists(file)) {
                entry.error = "no prefab \"" + name + "\" (" + file + ")";
            } else if (std::optional<Json> read = resources.ReadJson(file); !read) {
                entry.error = "prefab \"" + name + "\" could not be read (" + file + ")";
            } else {
                entry.document = std::move(*read);
            }
            it = entries.emplace(name, std::move(entry)).first;
        }
        if (!it->second.error.empty()) {
            error = it->second.error;
            return false;
        }
        // Handed out as a copy, so whatever the caller does to its document leaves the cached one
        // as it was read.
        document = it->second.document;
        return true;
    }

private:
    struct Entry {
        Json document;
        std::string error;
    };
    const Resources& resources;
    std::map<std::string, Entry> entries;
};

// The parent is created before its children because each child needs the parent's pointer.
// Recursion follows the authored tree, so siblings are created in file order.
void Build(SceneBuilder& builder, const AuthoredObject& authored, Scene& scene, GameObject* parent) {
    GameObject* object = scene.CreateObject(authored.Name(), parent);
    // Holds this object's own plain form without its children; each child stores its own in the
    // recursive call.
    object->sourceData = std::make_shared<const Json>(authored.ToJson());
    builder.Apply(*object, authored);
    for (const AuthoredObject& child : authored.children) Build(builder, child, scene, object);
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::Load(const std::string& name) {
    // Cleared here as well as in LoadDocument, since the early returns below never get that far.
    lastErrors.clear();
    const std::string file = "scenes/" + name + ".json";
    if (!Resources::IsSafePath(file)) {
        lastErrors.push_back(file + ": refused: a scene name must stay inside the scene folder");
        Log::Error(lastErrors.back());
        return nullptr;
    }
    if (!resources.Exists(file)) {
        lastErrors.push_back(file + ": no such scene file");
        Log::Error(lastErrors.back());
        return nullptr;
    }
    std::optional<Json> document = resources.ReadJson(file);
    if (!document) {
        lastErrors.push_back(file + ": the file is not valid JSON");
        Log::Error(lastErrors.back());
        return nullptr;
    }
    return LoadDocument(*document, file, name);
}

void SceneLoader::RunChecks(const Scene& scene, const std::string& file) {
    // The report is local, so its lines are copied into members that the accessors can still
    // answer after the load.
    SceneCheckReport report = SceneChecks::Instance().Run(scene, file, &resources);
    lastCheckErrors = report.errors();
    lastCheckWarnings = report.warnings();
    for (const std::string& error : lastCheckErrors) Log::Error(error);
    for (const std::string& warning : lastCheckWarnings) Log::Warning(warning);
}

std::unique_ptr<Scene> SceneLoader::LoadDocument(const Json& document, const std::string& file,
                                                 const std::string& sceneName) {
    lastErrors.clear();
    lastCheckErrors.clear();
    lastCheckWarnings.clear();
    LoadContext ctx;
    ctx.file = file;
    PrefabCache prefabCache(resources);
    // The callback holds the cache by reference. The cache is declared first and is therefore
    // destroyed after the builder.
    SceneBuilder builder(
        ctx, [&prefabCache](const std::string& name, Json& doc, std::string& prefabFile, std::string& error) {
            return prefabCache.Get(name, doc, prefabFile, error);
        });

    std::vector<AuthoredObject> roots;
    if (JsonReader::NestsDeeperThan(document, JsonReader::kDepthLimit)) {
        // Reading, copying and describing walk the tree by recursion; a tree this deep is no scene.
        ctx.Error("nested deeper than " + std::to_string(JsonReader::kDepthLimit) + " levels; refused");
    } else if (!document.is_object()) {
        ctx.Error("expected an object with \"objects\", got " + detail::Describe(document));
    } else {
        // An unknown key at the top is an error, not a warning, so a single misspelt key is enough
        // to refuse the scene.
        for (const auto& [key, value] : document.items()) {
            if (key == "objects") continue;
            ctx.field = key;
            ctx.Error("unknown field");
        }
        // The field stays set in the context until changed; left alone, the next error would be
        // reported against the last unknown key.
        ctx.field.clear();
        auto objects = document.find("objects");
        if (objects == document.end()) {
            ctx.Error("no \"objects\" list");
        } else if (!objects->is_array()) {
            ctx.field = "objects";
            ctx.Error("expected a list, got " + detail::Describe(*objects));
        } else {
            for (size_t i = 0; i < objects->size(); ++i) {
                const Json& entry = (*objects)[i];
                // A bad entry is noted and passed over so that the entries after it are still read
                // and reported.
                if (!entry.is_object()) {
                    ctx.field = "objects[" + std::to_string(i) + "]";
                    ctx.Error("expected an object, got " + detail::Describe(entry));
                    ctx.field.clear();
                    continue;
                }
                if (std::optional<AuthoredObject> read = builder.Read(entry, file, ""))
                    roots.push_back(std::move(*read));
            }
        }
    }

    auto scene = std::make_unique<Scene>(sceneName);
    // Built even when reading found errors, so that problems with references land in the same
    // list. After a refused document there are no roots and the scene stays empty.
    for (const AuthoredObject& root : roots) Build(builder, root, *scene, nullptr);
    // References are read in the scene's context, so they are reported against the scene file.
    ctx.file = file;
    // Runs after the last root is built, so a reference may point to an object that comes later in
    // the file.
    const bool clean = builder.ResolveReferences(
        [](GameObject* from, const std::string& path) { return from ? from->Find(path) : nullptr; });
    // Returning null also destroys the partly built scene, which this function still owns.
    if (!clean) {
        lastErrors = ctx.Errors();
        for (const std::string& error : lastErrors) Log::Error(error);
        return nullptr;
    }
    // The checks see only a scene whose references resolved, and see it before any component is
    // told that it has loaded.
    RunChecks(*scene, file);
    builder.NotifyLoaded();
    return scene;
}

}  // namespace engine
