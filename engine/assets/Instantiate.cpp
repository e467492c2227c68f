#include "engine/assets/Instantiate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct CopyMaps {
    std::map<const GameObject*, GameObject*> templateToCopy;
    std::map<const GameObject*, const GameObject*> copyToTemplate;
};

// Builds the copy of one template object and of its children that came from authored data
// (children a component made in code are made again by the copy's own components).
std::unique_ptr<GameObject> CopyTree(const GameObject& templ, const std::string& file, SceneBuilder& builder,
                                     CopyMaps& maps) {
    const auto* data = static_cast<const Json*>(templ.sourceData.get());
    auto copy = std::make_unique<GameObject>(templ.name());
    copy->sourceData = templ.sourceData;
    builder.Apply(*copy, AuthoredObject::FromJson(*data, file, templ.Path()));
    maps.templateToCopy[&templ] = copy.get();
    maps.copyToTemplate[copy.get()] = &templ;
    for (const auto& child : templ.children()) {
        if (!child->sourceData || child->IsDestroying()) continue;
        copy->AttachChild(CopyTree(*child, file, builder, maps));
    }
    return copy;
}

GameObject* Place(const GameObject& templ, GameObject* parent,
                  const std::optional<std::pair<glm::vec3, glm::quat>>& pose) {
    if (!templ.sourceData) {
        Log::Error("Instantiate: " + templ.Path() + " was not loaded from authored data; no copy made");
        return nullptr;
    }
    Scene* scene = nullptr;
    if (!parent) {
        World* world = World::Current();
        scene = world && world->scenes.activeScene() ? world->scenes.activeScene() : templ.scene();
        if (!scene) {
            Log::Error("Instantiate: no scene to put the copy of " + templ.Path() + " in");
            return nullptr;
        }
    }

    LoadContext ctx;
    ctx.file = "copy of " + templ.Path();
    SceneBuilder builder(ctx);
    CopyMaps maps;
    std::unique_ptr<GameObject> copy = CopyTree(templ, ctx.file, builder, maps);

    // A path is read from the template's place: what it names inside the template becomes the
    // copy's own object; anything outside stays shared.
    builder.ResolveReferences([&maps](GameObject* from, const std::string& path) -> GameObject* {
        auto t = maps.copyToTemplate.find(from);
        if (t == maps.copyToTemplate.end()) return nullptr;
        GameObject* target = const_cast<GameObject*>(t->second)->Find(path);
        if (!target) return nullptr;
        auto c = maps.templateToCopy.find(target);
        return c == maps.templateToCopy.end() ? target : c->second;
    });
    // The data loaded cleanly once; a path that names nothing from here (a relative path out of
    // a copy placed elsewhere) leaves that reference empty rather than losing the whole copy.
    for (const std::string& error : ctx.Errors()) Log::Warning(error);
    builder.NotifyLoaded();

    GameObject* raw = copy.get();
    if (parent) {
        parent->AttachChild(std::move(copy));
        if (pose) {
            raw->transform().SetPositionAndRotation(pose->first, pose->second);
        } else {
            raw->transform().SetLocalPosition(
                raw->transform().localPosition());  // refresh the cached world pose
        }
        Scene* parentScene = parent->scene();
        if (parentScene && parentScene->live() && raw->activeInHierarchy() && World::Current())
            World::Current()->OnActiveChanged(*raw, true);
    } else {
        if (pose)
            raw->transform().SetPositionAndRotation(pose->first, pose->second);  // world = local at the root
        scene->AddRoot(std::move(copy));
    }
    return raw;
}

}  // namespace

GameObject* Instantiate(const GameObject& templ, GameObject* parent) {
    return Place(templ, parent, std::nullopt);
}

GameObject* Instantiate(const GameObject& templ, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    return Place(templ, parent, std::make_pair(position, rotation));
}

}  // namespace engine
