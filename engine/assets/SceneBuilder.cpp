/*
 * Builds game objects from scene and prefab JSON in two stages. Read expands an entry into an
 * AuthoredObject tree: a prefab's document is read first, and the instance's keys, components and
 * children are then merged over it, with the file behind each value remembered for messages. Apply
 * writes one such object's keys and components onto a live GameObject. ResolveReferences follows
 * once the objects have been applied, and NotifyLoaded comes last, going through the components
 * Apply created. Problems are reported to the shared LoadContext and reading goes on, so one load
 * can show several.
 */
#include "engine/assets/SceneBuilder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

namespace {

// Keys that belong to the object itself. ApplyOverrides copies them unchecked and Apply converts
// them, so a new key needs a branch in Apply too.
constexpr std::array<const char*, 7> kObjectKeys = {"name",   "position", "rotation", "scale",
                                                    "active", "layer",    "tag"};

// Shorthand keys and the component type each stands for, in the order they are added.
struct Shorthand {
    const char* key;
    const char* type;
};
// "mesh" must stay in this table: ApplyOverrides reads the collider during the mesh pass, and
// would never reach it otherwise.
constexpr std::array<Shorthand, 4> kShorthands = {
    {{"mesh", "MeshRenderer"}, {"rigidbody", "Rigidbody"}, {"camera", "Camera"}, {"light", "Light"}}};

constexpr std::array<std::pair<const char*, const char*>, 4> kColliderShapes = {
    {{"box", "BoxCollider"},
     {"sphere", "SphereCollider"},
     {"capsule", "CapsuleCollider"},
     {"mesh", "MeshCollider"}}};

bool IsObjectKey(const std::string& key) {
    return std::find_if(kObjectKeys.begin(), kObjectKeys.end(), [&](const char* k) { return key == k; }) !=
           kObjectKeys.end();
}

// The keys named here have their own code in ApplyOverrides. A key handled there but not listed
// here would be reported as unknown.
bool IsKnownKey(const std::string& key) {
    if (IsObjectKey(key)) return true;
    for (const Shorthand& s : kShorthands)
        if (key == s.key) return true;
    return key == "collider" || key == "material" || key == "components" || key == "children" ||
           key == "prefab";
}

// An override replaces a value, except that a record (a JSON object) keeps the keys it does
// not name.
void MergeValue(Json& into, const Json& from) {
    // Merging {"a": {"y": 5}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 5}}. Lists
    // are not merged: a list, like a null, replaces the old value whole.
    if (into.is_object() && from.is_object()) {
        for (const auto& [key, value] : from.items()) {
            if (into.contains(key))
                MergeValue(into[key], value);
            else
                into[key] = value;
        }
    } else {
        into = from;
    }
}

}  // namespace

// ApplyOverrides matches children by this name, so an inherited child without one is found as
// "GameObject".
std::string AuthoredObject::Name() const {
    auto it = keys.find("name");
    return it != keys.end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

// Writes the keys and components only. Children, paths and the record of source files are left
// out.
Json AuthoredObject::ToJson() const {
    Json j = keys;
    Json list = Json::array();
    for (const AuthoredComponent& c : components)
        list.push_back(Json{{"type", c.type}, {"fields", c.fields}});
    j["components"] = std::move(list);
    return j;
}

// Takes the form ToJson writes, with the values under "fields", not the flat form of scene files.
// List elements must be objects, as value() throws on anything else. All parts get the one `file`,
// since the plain form doesn't say where a value came from.
AuthoredObject AuthoredObject::FromJson(const Json& plain, const std::string& file, const std::string& path) {
    AuthoredObject object;
    object.file = file;
    object.path = path;
    for (const auto& [key, value] : plain.items()) {
        if (key != "components") object.keys[key] = value;
    }
    if (auto list = plain.find("components"); list != plain.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& c = (*list)[i];
            object.components.push_back(AuthoredComponent{c.value("type", std::string()),
                                                          "components[" + std::to_string(i) + "]",
                                                          file,
                                                          c.value("fields", Json::object()),
                                                          {}});
        }
    }
    return object;
}

// `prefabs` may be empty; ReadObject then reports an entry that names a prefab instead of calling
// it.
SceneBuilder::SceneBuilder(LoadContext& context, PrefabSource prefabs)
    : ctx(context), prefabs(std::move(prefabs)) {}

// The location is left set in the context afterwards, so code that reports through the context
// directly has to set its own first, as Apply does.
void SceneBuilder::Error(const std::string& file, const std::string& objectPath, const std::string& field,
                         const std::string& message) {
    ctx.file = file;
    ctx.objectPath = objectPath;
    ctx.field = field;
    ctx.Error(message);
}

std::optional<AuthoredObject> SceneBuilder::Read(const Json& entry, const std::string& file,
                                                 const std::string& parentPath) {
    std::vector<std::string> chain;
    return ReadObject(entry, file, parentPath, nullptr, chain);
}

// Only an entry that isn't an object gives nullopt; other errors are reported and an object still
// comes back. A prefab's document is itself read as an entry, so nested prefabs resolve from the
// innermost outwards, each level overriding the one below. `instanceName` is the name paths use in
// place of the document's own, or null outside a prefab.
std::optional<AuthoredObject> SceneBuilder::ReadObject(const Json& entry, const std::string& file,
                                                       const std::string& parentPath,
                                                       const std::string* instanceName,
                                                       std::vector<std::string>& prefabChain) {
    if (!entry.is_object()) {
        Error(file, parentPath, "", "expected an object, got " + detail::Describe(entry));
        return std::nullopt;
    }
    // The name decides the path every message about this object uses; an instance's own name wins.
    std::string ownName;
    if (auto it = entry.find("name"); it != entry.end() && it->is_string()) ownName = it->get<std::string>();
    // An empty name counts as none. The pointer may refer to `ownName`, which therefore has to
    // live as long as this call.
    const std::string* name = instanceName ? instanceName : (ownName.empty() ? nullptr : &ownName);

    AuthoredObject object;
    object.file = file;
    if (auto it = entry.find("prefab"); it != entry.end()) {
        const std::string prefab = it->is_string() ? it->get<std::string>() : std::string();
        // Until the prefab is read, messages name the object after the prefab.
        object.path = parentPath + "/" + (name ? *name : prefab.empty() ? std::string("GameObject") : prefab);
        Json document;
        std::string prefabFile, error;
        if (prefab.empty()) {
            Error(file, object.path, "prefab", "expected a prefab name, got " + detail::Describe(*it));
        } else if (std::find(prefabChain.begin(), prefabChain.end(), prefab) != prefabChain.end()) {
            // With A and B open and A named again, the message ends in "A > B > A".
            std::string cycle;
            for (const std::string& p : prefabChain) cycle += p + " > ";
            Error(file, object.path, "prefab", "prefab cycle: " + cycle + prefab);
        } else if (static_cast<int>(prefabChain.size()) >= kPrefabDepthLimit) {
            // The chain counts the prefabs being read at this moment, so up to kPrefabDepthLimit
            // may be open at once and the next is refused.
            Error(file, object.path, "prefab",
                  "prefabs nested deeper than " + std::to_string(kPrefabDepthLimit) + " levels at \"" +
                      prefab + "\"");
        } else if (!prefabs) {
            Error(file, object.path, "prefab", "no prefabs here (\"" + prefab + "\")");
        } else if (!prefabs(prefab, document, prefabFile, error)) {
            Error(file, object.path, "prefab", error);
        } else {
            // The path takes the instance's name, else the name in the prefab's document, else the
            // prefab's own. This affects messages only: the object's "name" key still comes from
            // the documents.
            std::string displayName = name ? *name : prefab;
            if (!name && document.is_object() && document.contains("name") && document["name"].is_string())
                displayName = document["name"].get<std::string>();
            prefabChain.push_back(prefab);
            std::optional<AuthoredObject> base =
                ReadObject(document, prefabFile, parentPath, &displayName, prefabChain);
            // Popping leaves only enclosing prefabs in the chain, so siblings may share a prefab
            // without counting as a cycle. It also happens before ApplyOverrides below, so an
            // instance may list a child made from the same prefab.
            prefabChain.pop_back();
            // The moved object brings the prefab's file along as its own; what the instance
            // overrides is recorded per key and per field.
            if (base) object = std::move(*base);
        }
        // A broken prefab still lets the overrides and children be checked; the load fails anyway.
    } else {
        object.path = parentPath + "/" + (name ? *name : std::string("GameObject"));
    }
    // A plain object takes the same route, as overrides on an empty object.
    ApplyOverrides(object, entry, file, prefabChain);
    return object;
}

// `entry` must be an object; the callers check that. `target` is either empty or already filled
// from a prefab, and is changed in place.
void SceneBuilder::ApplyOverrides(AuthoredObject& target, const Json& entry, const std::string& file,
                                  std::vector<std::string>& prefabChain) {
    const std::string& path = target.path;
    for (const auto& [key, value] : entry.items())
        if (!IsKnownKey(key)) Error(file, path, key, "unknown field");

    for (const char* key : kObjectKeys) {
        if (auto it = entry.find(key); it != entry.end()) {
            // The value replaces the old one whole. Its type isn't checked until Apply, and the
            // file noted beside it lets that error name the document that set it.
            target.keys[key] = *it;
            target.keyFiles[key] = file;
        }
    }

    // Entries of this object merge onto the components it already has from its prefab (the first
    // one of the same type not merged yet); the rest are new components.
    const size_t inherited = target.components.size();
    // Only components present before this entry can be merged into, each once. If the prefab has
    // one BoxCollider and the entry gives two, the first merges into it and the second is
    // appended.
    std::vector<bool> merged(inherited, false);
    // `where` is stored for new components only; a merged one keeps the place its prefab gave it.
    auto addComponent = [&](const std::string& type, const Json& fields, const std::string& where) {
        for (size_t i = 0; i < inherited; ++i) {
            AuthoredComponent& c = target.components[i];
            if (merged[i] || c.type != type) continue;
            merged[i] = true;
            for (const auto& [field, value] : fields.items()) {
                if (c.fields.contains(field))
                    MergeValue(c.fields[field], value);
                else
                    c.fields[field] = value;
                // A later error in this field names the overriding file, even if the override
                // changed only part of a record.
                c.fieldFiles[field] = file;
            }
            return;
        }
        target.components.push_back(AuthoredComponent{type, where, file, fields, {}});
    };

    // Shorthands come first, in a fixed order (the parser keeps no key order): mesh, collider,
    // rigidbody, camera, light; then the listed components; the material goes to the renderer.
    for (const Shorthand& s : kShorthands) {
        // A null shorthand is the same as an absent one: it doesn't remove a component the prefab
        // brought.
        auto it = entry.find(s.key);
        if (it != entry.end() && !it->is_null()) {
            if (it->is_object())
                addComponent(s.type, *it, s.key);
            else
                Error(file, path, s.key, "expected an object, got " + detail::Describe(*it));
        }
        // The collider is handled right after the mesh, also when the entry has no mesh. Each
        // `continue` below therefore skips only the collider and goes on to the rigidbody.
        if (std::string_view(s.key) != "mesh") continue;
        auto collider = entry.find("collider");
        if (collider == entry.end() || collider->is_null()) continue;
        if (!collider->is_object()) {
            Error(file, path, "collider", "expected an object, got " + detail::Describe(*collider));
            continue;
        }
        // The shape picks the component type, so even an override must state it. A shape other
        // than the prefab's adds a second collider, because only equal types merge.
        auto shape = collider->find("shape");
        const char* type = nullptr;
        if (shape != collider->end() && shape->is_string())
            for (const auto& [shapeName, colliderType] : kColliderShapes)
                if (shape->get<std::string>() == shapeName) type = colliderType;
        if (!type) {
            Error(file, path, "collider.shape",
                  "expected \"box\", \"sphere\", \"capsule\" or \"mesh\", got " +
                      (shape == collider->end() ? std::string("nothing") : detail::Describe(*shape)));
            continue;
        }
        Json fields = *collider;
        // "shape" has done its work; left in, Apply would look it up as a field of the collider.
        fields.erase("shape");
        addComponent(type, fields, "collider");
    }

    if (auto it = entry.find("components"); it != entry.end() && !it->is_null()) {
        if (!it->is_array()) {
            Error(file, path, "components", "expected a list, got " + detail::Describe(*it));
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& c = (*it)[i];
                // The index counts emptied slots too, so it matches the position in the file.
                const std::string where = "components[" + std::to_string(i) + "]";
                if (c.is_null()) continue;  // an emptied slot
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    Error(file, path, where,
                          "expected a component {\"type\": ...}, got " + detail::Describe(c));
                    continue;
                }
                // In this flat form the fields sit beside the type: {"type": "T", "a": 1} gives
                // type "T" with fields {"a": 1}.
                Json fields = c;
                fields.erase("type");
                addComponent(c["type"].get<std::string>(), fields, where);
            }
        }
    }

    if (auto it = entry.find("material"); it != entry.end() && !it->is_null()) {
        // Searching after the shorthands and the list means a renderer from either is found, as is
        // an inherited one. The first match gets the material.
        auto renderer = std::find_if(target.components.begin(), target.components.end(),
                                     [](const AuthoredComponent& c) { return c.type == "MeshRenderer"; });
        if (renderer == target.components.end()) {
            // No renderer yet, so one is made that holds nothing but the material.
            target.components.push_back(
                AuthoredComponent{"MeshRenderer", "material", file, Json{{"material", *it}}, {}});
        } else {
            if (renderer->fields.contains("material"))
                MergeValue(renderer->fields["material"], *it);
            else
                renderer->fields["material"] = *it;
            // Keys of an inherited material that this entry doesn't name are kept, but errors in
            // the field now name this file.
            renderer->fieldFiles["material"] = file;
        }
    }

    if (auto it = entry.find("children"); it != entry.end() && !it->is_null()) {
        if (!it->is_array()) {
            Error(file, path, "children", "expected a list, got " + detail::Describe(*it));
        } else {
            // An entry naming a child the object has from its prefab (and naming no prefab of its
            // own) overrides that child in place, so an instance states only what differs deep
            // inside it; any other entry is a new child after the inherited ones.
            const size_t inheritedChildren = target.children.size();
            // Each inherited child is overridden at most once. With two inherited children named
            // "Lamp", the first two "Lamp" entries go to them in order and a third becomes a new
            // child.
            std::vector<bool> overridden(inheritedChildren, false);
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& child = (*it)[i];
                if (!child.is_object()) {
                    Error(file, path, "children[" + std::to_string(i) + "]",
                          "expected an object, got " + detail::Describe(child));
                    continue;
                }
                auto childName = child.find("name");
                if (!child.contains("prefab") && childName != child.end() && childName->is_string()) {
                    auto same = [&](size_t c) {
                        return !overridden[c] && target.children[c].Name() == childName->get<std::string>();
                    };
                    size_t c = 0;
                    while (c < inheritedChildren && !same(c)) ++c;
                    if (c < inheritedChildren) {
                        overridden[c] = true;
                        // The child keeps the path it got from the prefab. The recursion changes
                        // only what lies below it, so the reference into `target.children` stays
                        // valid.
                        ApplyOverrides(target.children[c], child, file, prefabChain);
                        continue;
                    }
                }
                // This object's path becomes the parent path. The prefab chain is passed on, so a
                // prefab that contains itself through a child is still caught.
                if (std::optional<AuthoredObject> read = ReadObject(child, file, path, nullptr, prefabChain))
                    target.children.push_back(std::move(*read));
            }
        }
    }
}

// Handles this one object and doesn't descend into `authored.children`; the caller has to apply
// each child to a GameObject of its own.
void SceneBuilder::Apply(GameObject& object, const AuthoredObject& authored) {
    ctx.self = &object;
    ctx.objectPath = authored.path;
    // Finds the file that last set a key or field, falling back to the file of the whole object or
    // component. A position overridden in a scene is thus reported against the scene, and the
    // prefab's other values against the prefab.
    auto fileOf = [&](const std::map<std::string, std::string>& files, const std::string& key,
                      const std::string& fallback) {
        auto it = files.find(key);
        return it == files.end() ? fallback : it->second;
    };
    for (const auto& [key, value] : authored.keys.items()) {
        ctx.file = fileOf(authored.keyFiles, key, authored.file);
        ctx.field = key;
        Transform& t = object.transform();
        if (key == "name") {
            std::string name;
            // Values are read into a local first, so a failed read leaves the object as it was. A
            // null name likewise keeps the present one.
            if (FieldCodec<std::string>::Read(value, name, ctx) && !value.is_null()) object.SetName(name);
        } else if (key == "position") {
            glm::vec3 p;
            if (FieldCodec<glm::vec3>::Read(value, p, ctx)) t.SetLocalPosition(p);
        } else if (key == "rotation") {
            glm::quat q;
            if (FieldCodec<glm::quat>::Read(value, q, ctx)) t.SetLocalRotation(q);
        } else if (key == "scale") {
            glm::vec3 s;
            if (FieldCodec<glm::vec3>::Read(value, s, ctx)) t.SetLocalScale(s);
        } else if (key == "active") {
            bool active = true;
            if (FieldCodec<bool>::Read(value, active, ctx)) object.SetActive(active);
        } else if (key == "layer") {
            int layer = 0;
            if (FieldCodec<int>::Read(value, layer, ctx)) object.SetLayer(layer);
        } else if (key == "tag") {
            // Read straight into the object, with no setter in between.
            FieldCodec<std::string>::Read(value, object.tag, ctx);
        }
    }

    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const AuthoredComponent& authoredComponent : authored.components) {
        ctx.file = authoredComponent.file;
        ctx.field = authoredComponent.where;
        const ComponentType* type = registry.Find(authoredComponent.type);
        // An unknown type skips this component only; the rest are still created, so their errors
        // show in the same load.
        if (!type) {
            ctx.Error("unknown component type \"" + authoredComponent.type + "\"");
            continue;
        }
        Component* component = object.AddComponent(registry.Create(authoredComponent.type));
        // These are plain pointers used again in NotifyLoaded, so the components must still exist
        // then.
        created.push_back(component);
        for (const auto& [field, value] : authoredComponent.fields.items()) {
            ctx.file = fileOf(authoredComponent.fieldFiles, field, authoredComponent.file);
            // Messages name the field by type, for example "Light.color".
            ctx.field = authoredComponent.type + "." + field;
            auto setter = type->fields.find(field);
            if (setter == type->fields.end()) {
                ctx.Error("unknown field");
                continue;
            }
            // The setter gets the context as well, which at this point names the object, file and
            // field being set.
            setter->second(*component, value, ctx);
        }
    }
    // Cleared so that a later message doesn't carry the last field's name.
    ctx.field.clear();
}

// The answer covers whatever errors the context holds, not just references that failed to resolve.
bool SceneBuilder::ResolveReferences(
    const std::function<GameObject*(GameObject* from, const std::string& path)>& find) {
    ctx.ResolveReferences(find);
    return !ctx.HasErrors();
}

// Runs in creation order, with each call going through World::Guard on its own. The list isn't
// emptied, so a second call would notify the same components again.
void SceneBuilder::NotifyLoaded() {
    for (Component* component : created)
        World::Guard("OnLoaded", component, [component] { component->OnLoaded(); });
}

}  // namespace engine
