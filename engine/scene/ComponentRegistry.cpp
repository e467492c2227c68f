/*
 * Turns JSON values into component fields, and finds component types and their operations by name.
 * A reader returns false on a bad value, and the codecs also record an error under the context's
 * current object path and field. References are only queued while reading; ResolveReferences runs
 * them once the objects exist and reports each failure under the place it was read from. The
 * registry keeps one map by name and one by C++ type, and TypeOf uses both.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

void LoadContext::Error(const std::string& message) {
    std::string text = file;
    if (!objectPath.empty()) text += ": " + objectPath;
    if (!field.empty()) text += ": " + field;
    errors.push_back(text + ": " + message);
}

void LoadContext::DeferReference(const std::string& path, Resolver resolve) {
    // The object path, field and self are copied now because the context has moved on by the time
    // the reference is resolved.
    pending.push_back(Pending{path, objectPath, field, self, std::move(resolve)});
}

void LoadContext::ResolveReferences(const std::function<GameObject*(GameObject*, const std::string&)>& find) {
    std::vector<Pending> work;
    // Taking the queue out first means a resolver that defers another reference cannot invalidate
    // this loop; the new one waits for the next call.
    work.swap(pending);
    const std::string savedObject = objectPath, savedField = field;
    for (Pending& p : work) {
        // Error reads these two members, so they point back at the reference's origin here and are
        // restored after the loop.
        objectPath = p.objectPath;
        field = p.field;
        std::string path = p.path, componentName;
        // "Lamp#Light" becomes path "Lamp" and component "Light"; "#Light" hands an empty path to
        // find.
        if (const size_t hash = path.find('#'); hash != std::string::npos) {
            componentName = path.substr(hash + 1);
            path = path.substr(0, hash);
        }
        GameObject* target = find(p.from, path);
        if (!target) {
            Error("dangling reference \"" + p.path + "\"");
            continue;
        }
        std::string error;
        if (!p.resolve(target, componentName, error)) Error("reference \"" + p.path + "\": " + error);
    }
    objectPath = savedObject;
    field = savedField;
}

namespace detail {

bool ReadNumber(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    // out is already written when this returns false for a non-finite value, so callers test the
    // result before using it.
    return std::isfinite(out);
}

bool ReadFloat(const Json& j, float& out) {
    double v;
    if (!ReadNumber(j, v) || !FitsIn<float>(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadFloats(const Json& j, float* out, int count) {
    if (!j.is_array() || static_cast<int>(j.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        double v;
        if (!ReadNumber(j[i], v) || !FitsIn<float>(v)) return false;
        // Elements are stored as they are read, so a failure at the third leaves the first two
        // overwritten.
        out[i] = static_cast<float>(v);
    }
    return true;
}

bool ReadColor(const Json& j, glm::vec4& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // Every digit is checked first because strtol would accept a sign or a space and stop
        // quietly at a bad character.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        auto byte = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 because the fourth pair is
        // absent.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Collecting into v leaves out untouched on failure and supplies alpha 1 for three
        // numbers. Unlike hex pairs, these are neither scaled nor clamped.
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            double d;
            if (!ReadNumber(j[i], d) || !FitsIn<float>(d)) return false;
            v[i] = static_cast<float>(d);
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

namespace {

// Writes `j` as JSON until `out` holds more than `budget` characters. Each level writes a
// bracket before it goes deeper, so however deep or large the value, this stops early.
void DumpShort(const Json& j, std::string& out, size_t budget) {
    if (out.size() > budget) return;
    if (j.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& item : j) {
            if (out.size() > budget) return;
            if (!first) out += ',';
            first = false;
            DumpShort(item, out, budget);
        }
        out += ']';
    } else if (j.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (out.size() > budget) return;
            if (!first) out += ',';
            first = false;
            out += Json(key).dump() + ':';
            DumpShort(value, out, budget);
        }
        out += '}';
    } else {
        // A scalar is written whole, so one long string can overshoot the budget; Describe trims
        // the result.
        out += j.dump();
    }
}

}  // namespace

std::string Describe(const Json& j) {
    constexpr size_t kShown = 60;
    std::string text;
    DumpShort(j, text, kShown);
    // Text of 60 characters stays intact; 61 or more becomes 57 plus the dots, 60 again.
    if (text.size() > kShown) text = text.substr(0, kShown - 3) + "...";
    return text;
}

}  // namespace detail

bool FieldCodec<glm::quat>::Read(const Json& j, glm::quat& out, LoadContext& ctx) {
    float e[3];
    if (!detail::ReadFloats(j, e, 3))
        return ctx.Error("expected Euler degrees [x, y, z], got " + detail::Describe(j)), false;
    out = EulerDegreesToQuat({e[0], e[1], e[2]});
    return true;
}

bool FieldCodec<Curve>::Read(const Json& j, Curve& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = Curve();
        return true;
    }
    if (!j.is_array()) return ctx.Error("expected a curve: a list of [time, value] keys"), false;
    std::vector<Curve::Key> keys;
    // One object key clears this for the whole curve. Pairs are then given zero tangents instead
    // of going through Curve::Linear.
    bool linear = true;
    std::vector<std::pair<float, float>> points;
    for (const Json& k : j) {
        float tv[2];
        if (detail::ReadFloats(k, tv, 2)) {
            points.emplace_back(tv[0], tv[1]);
            continue;
        }
        if (k.is_object()) {
            linear = false;
            Curve::Key key;
            if (!k.contains("time") || !detail::ReadFloat(k["time"], key.time))
                return ctx.Error("curve key without a time"), false;
            if (!k.contains("value") || !detail::ReadFloat(k["value"], key.value))
                return ctx.Error("curve key without a value"), false;
            // Tangents are optional: a missing one keeps the default of Curve::Key, whereas time
            // and value are required.
            if (k.contains("inTangent")) detail::ReadFloat(k["inTangent"], key.inTangent);
            if (k.contains("outTangent")) detail::ReadFloat(k["outTangent"], key.outTangent);
            keys.push_back(key);
            continue;
        }
        return ctx.Error("bad curve key " + detail::Describe(k)), false;
    }
    if (linear) {
        out = Curve::Linear(points);
    } else {
        for (const auto& [t, v] : points) keys.push_back(Curve::Key{t, v, 0, 0});
        out = Curve(keys);
    }
    return true;
}

bool ComponentType::Call(Component& component, const std::string& operation, const OperationArg& arg) const {
    auto it = operations.find(operation);
    if (it == operations.end()) return false;
    // An exception derived from std::exception is logged and stops here, and the call still
    // answers true: the result says the operation exists, not that it succeeded.
    try {
        it->second(component, arg);
    } catch (const std::exception& ex) {
        Log::Error("exception in " + name + "." + operation + " of " + component.gameObject().Path() + ": " +
                   ex.what());
    }
    return true;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = types.find(name);
    // Map entries do not move, so this pointer stays valid while further types are registered.
    return it == types.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // The name comes first because one class may be registered under several names, and typeNames
    // keeps only the latest. The C++ type serves components that were never given a name.
    if (!component.typeName().empty()) return Find(component.typeName());
    auto it = typeNames.find(std::type_index(typeid(component)));
    return it == typeNames.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    const ComponentType* type = Find(name);
    if (!type) return nullptr;
    std::unique_ptr<Component> component = type->create();
    // Stamping the requested name lets TypeOf find this exact registration later.
    component->SetTypeName(name);
    return component;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types) names.push_back(name);
    return names;
}

bool ComponentRegistry::Call(Component& component, const std::string& operation,
                             const OperationArg& arg) const {
    const ComponentType* type = TypeOf(component);
    // An unknown type and an unknown operation both end in the same warning and false.
    if (!type || !type->Call(component, operation, arg)) {
        Log::Warning("no operation \"" + operation + "\" on " + component.gameObject().Path());
        return false;
    }
    return true;
}

}  // namespace engine
