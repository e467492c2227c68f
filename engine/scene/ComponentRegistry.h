#pragma once
// Component types by name, each with the fields scene files may set and the operations
// scene data may call by name (animation events, canvas bindings). Every module registers
// its types from one function (RegisterRenderComponents, ...); the loader reads fields by
// name and reports a wrong value with the file, the object path and the field.
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

using Json = nlohmann::json;

// The argument of an operation called by name from scene data.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

// What the loader knows while reading one scene file; field readers report through it.
class LoadContext {
public:
    std::string file;        // e.g. "scenes/Level16.json"
    std::string objectPath;  // object being read
    std::string field;       // field being read
    GameObject* self = nullptr;

    // Records "file: object path: field: message".
    void Error(const std::string& message);
    bool HasErrors() const { return !errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }

    // References resolve after every object of the file exists. `resolve` gets the object the
    // path names (relative paths from `self`) and the component name after '#', if any.
    using Resolver =
        std::function<bool(GameObject* target, const std::string& componentName, std::string& error)>;
    void DeferReference(const std::string& path, Resolver resolve);
    // Runs every deferred reference; a path naming nothing is an error ("dangling reference").
    void ResolveReferences(const std::function<GameObject*(GameObject* from, const std::string& path)>& find);

private:
    struct Pending {
        std::string path;
        std::string objectPath;
        std::string field;
        GameObject* from;
        Resolver resolve;
    };
    std::vector<std::string> errors;
    std::vector<Pending> pending;
};

namespace detail {
// Whether a finite double lies within what N holds, so converting it is defined.
template <class N>
constexpr bool FitsIn(double v) {
    if constexpr (std::is_integral_v<N>) {
        // The bounds are powers of two, exact as doubles: [min, max + 1).
        constexpr double low = static_cast<double>(std::numeric_limits<N>::min());
        constexpr double high = static_cast<double>(std::numeric_limits<N>::max() / 2 + 1) * 2.0;
        return v >= low && v < high;
    } else {
        return v >= -static_cast<double>(std::numeric_limits<N>::max()) &&
               v <= static_cast<double>(std::numeric_limits<N>::max());
    }
}
bool ReadNumber(const Json& j, double& out);
bool ReadFloat(const Json& j, float& out);  // a number that fits a float
bool ReadFloats(const Json& j, float* out, int count);
bool ReadColor(const Json& j, glm::vec4& out);  // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)]
std::string Describe(const Json& j);
}  // namespace detail

// Enum names for fields ("reactionType": "OpenView"); numbers are accepted too.
template <class E>
struct EnumNames {
    static std::vector<std::pair<std::string, E>>& Table() {
        static std::vector<std::pair<std::string, E>> table;
        return table;
    }
};
template <class E>
void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
    EnumNames<E>::Table() = std::move(names);
}
template <class E>
const char* EnumName(E value) {
    for (const auto& [name, v] : EnumNames<E>::Table())
        if (v == value) return name.c_str();
    return "?";
}

// Nested records (camera poses, orbit settings, material): named fields of a plain struct.
template <class R>
class RecordInfo {
public:
    using Setter = std::function<bool(R&, const Json&, LoadContext&)>;
    static std::map<std::string, Setter>& Fields() {
        static std::map<std::string, Setter> fields;
        return fields;
    }
    static bool& Registered() {
        static bool registered = false;
        return registered;
    }
};

// static bool Read(const Json&, M&, LoadContext&). The primary template reads a registered
// record; specialisations below read the plain kinds.
template <class M, class Enable = void>
struct FieldCodec;

template <class R, class Enable>
struct FieldCodec {
    static bool Read(const Json& j, R& out, LoadContext& ctx) {
        if (!RecordInfo<R>::Registered()) return ctx.Error("record type not registered"), false;
        if (!j.is_object()) return ctx.Error("expected an object, got " + detail::Describe(j)), false;
        bool ok = true;
        const std::string outer = ctx.field;
        for (const auto& [key, value] : j.items()) {
            ctx.field = outer + "." + key;
            auto it = RecordInfo<R>::Fields().find(key);
            if (it == RecordInfo<R>::Fields().end()) {
                ctx.Error("unknown field");
                ok = false;
                continue;
            }
            ok = it->second(out, value, ctx) && ok;
        }
        ctx.field = outer;
        return ok;
    }
};

template <class R>
class RecordBuilder {
public:
    template <class M>
    RecordBuilder& Field(const std::string& name, M R::*member) {
        RecordInfo<R>::Fields()[name] = [member](R& record, const Json& value, LoadContext& ctx) {
            return FieldCodec<M>::Read(value, record.*member, ctx);
        };
        return *this;
    }
};
template <class R>
RecordBuilder<R> RegisterRecord() {
    RecordInfo<R>::Registered() = true;
    return RecordBuilder<R>();
}

// ---- field readers ------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.Error("expected true or false, got " + detail::Describe(j)), false;
        out = j.get<bool>();
        return true;
    }
};

template <class N>
struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static std::string RangeText() {
        if constexpr (std::is_integral_v<N>)
            return "a whole number from " + std::to_string(std::numeric_limits<N>::min()) + " to " +
                   std::to_string(std::numeric_limits<N>::max());
        else
            return "a single-precision number";
    }
    static bool Read(const Json& j, N& out, LoadContext& ctx) {
        double v;
        if (!detail::ReadNumber(j, v))
            return ctx.Error("expected a number, got " + detail::Describe(j)), false;
        if (!detail::FitsIn<N>(v))
            return ctx.Error("number out of range: " + detail::Describe(j) + " does not fit " + RangeText()),
                   false;
        if constexpr (std::is_integral_v<N>) {
            if (v != std::trunc(v))
                return ctx.Error("expected a whole number, got " + detail::Describe(j)), false;
        }
        out = static_cast<N>(v);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) return ctx.Error("expected a string, got " + detail::Describe(j)), false;
        out = j.get<std::string>();
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static bool Read(const Json& j, glm::vec2& out, LoadContext& ctx) {
        if (!detail::ReadFloats(j, &out.x, 2))
            return ctx.Error("expected [x, y], got " + detail::Describe(j)), false;
        return true;
    }
};
template <>
struct FieldCodec<glm::vec3> {
    static bool Read(const Json& j, glm::vec3& out, LoadContext& ctx) {
        if (!detail::ReadFloats(j, &out.x, 3))
            return ctx.Error("expected [x, y, z], got " + detail::Describe(j)), false;
        return true;
    }
};
// A vec4 field is a colour or four numbers.
template <>
struct FieldCodec<glm::vec4> {
    static bool Read(const Json& j, glm::vec4& out, LoadContext& ctx) {
        if (!detail::ReadColor(j, out))
            return ctx.Error("expected a colour \"#rrggbb[aa]\" or [r, g, b, a], got " + detail::Describe(j)),
                   false;
        return true;
    }
};
// Rotations are written as Euler degrees.
template <>
struct FieldCodec<glm::quat> {
    static bool Read(const Json& j, glm::quat& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Curve> {
    static bool Read(const Json& j, Curve& out,
                     LoadContext& ctx);  // [[t, v], ...] or [{time, value, inTangent, outTangent}]
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::Table())
                if (name == j.get<std::string>()) {
                    out = value;
                    return true;
                }
            std::string known;
            for (const auto& entry : EnumNames<E>::Table())
                known += (known.empty() ? "" : ", ") + entry.first;
            return ctx.Error("unknown value " + detail::Describe(j) + " (known: " + known + ")"), false;
        }
        double v;
        if (detail::ReadNumber(j, v)) {
            using U = std::underlying_type_t<E>;
            if (!detail::FitsIn<U>(v) || v != std::trunc(v))
                return ctx.Error("expected a name or a whole number that fits, got " + detail::Describe(j)),
                       false;
            out = static_cast<E>(static_cast<U>(v));
            return true;
        }
        return ctx.Error("expected a name or a number, got " + detail::Describe(j)), false;
    }
};

template <class M>
struct FieldCodec<std::vector<M>> {
    static bool Read(const Json& j, std::vector<M>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list, got " + detail::Describe(j)), false;
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = FieldCodec<M>::Read(j[i], out[i], ctx) && ok;
        return ok;
    }
};

// Named values: {"_DissolveAmount": 0.5, ...}.
template <class M>
struct FieldCodec<std::map<std::string, M>> {
    static bool Read(const Json& j, std::map<std::string, M>& out, LoadContext& ctx) {
        if (!j.is_object())
            return ctx.Error("expected an object of named values, got " + detail::Describe(j)), false;
        out.clear();
        bool ok = true;
        const std::string outer = ctx.field;
        for (const auto& [key, value] : j.items()) {
            ctx.field = outer + "." + key;
            ok = FieldCodec<M>::Read(value, out[key], ctx) && ok;
        }
        ctx.field = outer;
        return ok;
    }
};

// A reference: an object path, "#Type" naming the component on it; null leaves it empty.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        out.Reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
        if (!j.is_string()) return ctx.Error("expected an object path, got " + detail::Describe(j)), false;
        Ref<T>* slot = &out;  // fields live in the component, which outlives the load
        ctx.DeferReference(j.get<std::string>(), [slot](GameObject* target, const std::string& componentName,
                                                        std::string& error) {
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<T>(target);
                return true;
            } else {
                for (const auto& c : target->components()) {
                    T* typed = dynamic_cast<T*>(c.get());
                    if (typed && (componentName.empty() || c->typeName() == componentName)) {
                        *slot = Ref<T>(typed);
                        return true;
                    }
                }
                error = "the object has no component of the field's type" +
                        (componentName.empty() ? std::string() : " named " + componentName);
                return false;
            }
        });
        return true;
    }
};

// ---- component types ---------------------------------------------------------------

class ComponentType {
public:
    using Setter = std::function<bool(Component&, const Json&, LoadContext&)>;
    using Operation = std::function<void(Component&, const OperationArg&)>;

    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, Setter> fields;
    std::map<std::string, Operation> operations;

    bool HasField(const std::string& field) const { return fields.count(field) != 0; }
    // Calls a registered operation; false when the type has none of that name.
    bool Call(Component& component, const std::string& operation, const OperationArg& arg = {}) const;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type(type) {}

    template <class M, class C>
    ComponentTypeBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        type.fields[name] = [member](Component& c, const Json& value, LoadContext& ctx) {
            return FieldCodec<M>::Read(value, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }
    // A field written through a setter (e.g. "enabled").
    template <class M>
    ComponentTypeBuilder& Property(const std::string& name, std::function<void(T&, const M&)> set) {
        type.fields[name] = [set](Component& c, const Json& value, LoadContext& ctx) {
            M m{};
            if (!FieldCodec<M>::Read(value, m, ctx)) return false;
            set(static_cast<T&>(c), m);
            return true;
        };
        return *this;
    }
    // An operation scene data may call by name: no argument, or one int, float, bool or string.
    template <class C>
    ComponentTypeBuilder& Operation(const std::string& name, void (C::*fn)()) {
        type.operations[name] = [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    template <class C, class A>
    ComponentTypeBuilder& Operation(const std::string& name, void (C::*fn)(A)) {
        using Arg = std::decay_t<A>;
        type.operations[name] = [fn](Component& c, const OperationArg& arg) {
            Arg value{};
            if (const Arg* direct = std::get_if<Arg>(&arg)) {
                value = *direct;
            } else if constexpr (std::is_arithmetic_v<Arg>) {
                if (auto* i = std::get_if<int>(&arg)) value = static_cast<Arg>(*i);
                if (auto* f = std::get_if<float>(&arg)) value = static_cast<Arg>(*f);
                if (auto* b = std::get_if<bool>(&arg)) value = static_cast<Arg>(*b);
            }
            (static_cast<T&>(c).*fn)(value);
        };
        return *this;
    }
    // Takes every field and operation of an already registered base type.
    ComponentTypeBuilder& Inherit(const std::string& baseName);

private:
    ComponentType& type;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    ComponentTypeBuilder<T> Register(const std::string& name) {
        ComponentType& type = types[name];
        type.name = name;
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        typeNames[std::type_index(typeid(T))] = name;
        // Every component can be switched off from data.
        type.fields["enabled"] = [](Component& c, const Json& value, LoadContext& ctx) {
            bool on = true;
            if (!FieldCodec<bool>::Read(value, on, ctx)) return false;
            c.SetEnabled(on);
            return true;
        };
        return ComponentTypeBuilder<T>(type);
    }

    const ComponentType* Find(const std::string& name) const;
    // The registered type of a live component (by its registered name).
    const ComponentType* TypeOf(const Component& component) const;
    std::unique_ptr<Component> Create(const std::string& name) const;
    std::vector<std::string> TypeNames() const;
    template <class T>
    std::string NameOf() const {
        auto it = typeNames.find(std::type_index(typeid(T)));
        return it == typeNames.end() ? std::string() : it->second;
    }

    // Calls an operation by name on a component, e.g. an animation event; logs when unknown.
    bool Call(Component& component, const std::string& operation, const OperationArg& arg = {}) const;

private:
    std::map<std::string, ComponentType> types;
    std::map<std::type_index, std::string> typeNames;
};

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Inherit(const std::string& baseName) {
    if (const ComponentType* base = ComponentRegistry::Instance().Find(baseName)) {
        for (const auto& [k, v] : base->fields) type.fields.emplace(k, v);
        for (const auto& [k, v] : base->operations) type.operations.emplace(k, v);
    }
    return *this;
}

}  // namespace engine
