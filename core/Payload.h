#pragma once
// The dynamically typed value that rides along with an event: nothing, a switch, a number, a
// screen or world vector, a text, or a reference to a scene object (a level, a view, an item).
// Each event type fixes what it carries; a receiver that reads it as something else gets a log
// line and a default value instead of undefined behaviour. A record of the game's own (a hint,
// say) rides along as a shared, read-only copy.
#include <any>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

class Payload {
public:
    // A copy of a record that is none of the kinds above; shared, since payloads are copied
    // to every receiver.
    using Record = std::shared_ptr<const std::any>;
    using Value = std::variant<std::monostate, bool, int, float, glm::vec2, glm::vec3, std::string,
                               engine::Ref<engine::Object>, Record>;

    Payload() = default;
    Payload(bool v) : value(v) {}
    Payload(int v) : value(v) {}
    Payload(float v) : value(v) {}
    Payload(double v) : value(static_cast<float>(v)) {}
    Payload(glm::vec2 v) : value(v) {}
    Payload(glm::vec3 v) : value(v) {}
    Payload(std::string v) : value(std::move(v)) {}
    Payload(const char* v) : value(std::string(v ? v : "")) {}
    // Enumeration values travel as their integer.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    Payload(E v) : value(static_cast<int>(v)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    Payload(T* object) : value(engine::Ref<engine::Object>(static_cast<engine::Object*>(object))) {}
    // Any other pointer would silently turn into a bool.
    template <class T, std::enable_if_t<!std::is_base_of_v<engine::Object, T>, int> = 0>
    Payload(T* pointer) = delete;
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    Payload(const engine::Ref<T>& object) : value(engine::Ref<engine::Object>(object.Get())) {}

    // A payload carrying a copy of a record.
    template <class T>
    static Payload Of(T record) {
        Payload p;
        p.value = Record(std::make_shared<const std::any>(std::move(record)));
        return p;
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    // What the payload holds: "none", "bool", "int", "float", "vec2", "vec3", "string", "object".
    const char* KindName() const;

    // The value when it holds a T; otherwise a warning naming both kinds, and the fallback.
    template <class T>
    T As(T fallback = T{}) const {
        if (const T* v = std::get_if<T>(&value)) return *v;
        LogWrongRead(KindName(KindIndex<T>()));
        return fallback;
    }
    // An enumeration value sent as its integer.
    template <class E>
    E AsEnum(E fallback = E{}) const {
        static_assert(std::is_enum_v<E>);
        if (const int* v = std::get_if<int>(&value)) return static_cast<E>(*v);
        LogWrongRead("enum");
        return fallback;
    }
    // The referenced object as a T, or null: when the payload holds no object reference or one
    // of another type (both logged), or when the object has been destroyed meanwhile (silent:
    // that is a normal end of life, not a wrong read).
    template <class T>
    T* AsObject() const {
        const auto* ref = std::get_if<engine::Ref<engine::Object>>(&value);
        if (!ref) {
            LogWrongRead("object");
            return nullptr;
        }
        engine::Object* object = ref->Get();
        if (!object) return nullptr;
        T* typed = dynamic_cast<T*>(object);
        if (!typed) LogWrongRead("object of another type");
        return typed;
    }

    // The carried record when it is a T, or null (logged) when the payload holds something else.
    template <class T>
    const T* AsRecord() const {
        const auto* record = std::get_if<Record>(&value);
        const T* typed = record && *record ? std::any_cast<T>(record->get()) : nullptr;
        if (!typed) LogWrongRead("record of another type");
        return typed;
    }

    const Value& Raw() const { return value; }

private:
    template <class T>
    static constexpr size_t KindIndex() {
        return IndexOf<T, Value>::value;
    }
    template <class T, class V>
    struct IndexOf;
    template <class T, class... Ts>
    struct IndexOf<T, std::variant<Ts...>> {
        static constexpr size_t value = [] {
            constexpr bool matches[] = {std::is_same_v<T, Ts>...};
            for (size_t i = 0; i < sizeof...(Ts); ++i)
                if (matches[i]) return i;
            return sizeof...(Ts);
        }();
        static_assert(value < sizeof...(Ts), "Payload cannot hold this type");
    };
    static const char* KindName(size_t index);
    void LogWrongRead(const char* wanted) const;

    Value value;
};

}  // namespace game
