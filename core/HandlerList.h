#pragma once
// An ordered multicast list of bound handlers (a receiver and one of its operations), the
// storage behind each family of the event bus.
//
// The list is never edited in place: adding or removing builds a new list and installs it in
// one step, while a firing keeps walking the list it started with. So a handler added during a
// firing is first called at the next one, and a handler removed during a firing is still called
// by it when it stands later in the list. The same handler may be added more than once and then
// runs once per occurrence; removal takes out the last occurrence of an equal handler, equal
// meaning same receiver and same operation.
//
// When the receiver is a scene object, a firing skips it once it has been destroyed, so a list
// walked from a snapshot never calls into a dead object.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace game {

// A subscription owned by its subscriber: releasing it (or destroying it) removes the handler
// it stands for, as an explicit removal would. It outlives the list safely.
class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(std::function<void()> release) : release(std::move(release)) {}
    EventSubscription(EventSubscription&& other) noexcept : release(std::exchange(other.release, nullptr)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Release();
            release = std::exchange(other.release, nullptr);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Release(); }

    void Release() {
        if (auto fn = std::exchange(release, nullptr)) fn();
    }
    bool Active() const { return static_cast<bool>(release); }

private:
    std::function<void()> release;
};

template <class Signature>
class HandlerList;

template <class... Args>
class HandlerList<void(Args...)> {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Appends the handler at the end of the list.
    template <class T, class Op>
    void Add(T* receiver, Op operation) {
        Handler h = MakeHandler(receiver, operation);
        if (!h.receiver) return;
        auto next = std::make_shared<std::vector<Handler>>(*state->handlers);
        next->push_back(std::move(h));
        state->handlers = std::move(next);
    }

    // Removes the last occurrence of an equal handler; nothing changes when there is none.
    template <class T, class Op>
    void Remove(T* receiver, Op operation) {
        RemoveKey(state, Identity(receiver), Key(operation));
    }

    // Add, with a token that removes the handler again when it is released or destroyed.
    template <class T, class Op>
    [[nodiscard]] EventSubscription Subscribe(T* receiver, Op operation) {
        Add(receiver, operation);
        std::weak_ptr<State> weak = state;
        return EventSubscription([weak, who = Identity(receiver), key = Key(operation)] {
            if (auto s = weak.lock()) RemoveKey(s, who, key);
        });
    }

    // Calls every handler of the list as it stands now, first to last, with the same arguments.
    // Nothing is caught: an exception from a handler ends the firing and reaches the caller.
    void Fire(Args... args) const {
        std::shared_ptr<const std::vector<Handler>> current = state->handlers;
        for (const Handler& h : *current) {
            if (h.life && !h.life->alive()) continue;
            h.call(args...);
        }
    }

    size_t Count() const { return state->handlers->size(); }
    // How many times this handler stands in the list.
    template <class T, class Op>
    size_t Count(T* receiver, Op operation) const {
        const void* who = Identity(receiver);
        const OperationKey key = Key(operation);
        size_t n = 0;
        for (const Handler& h : *state->handlers) n += (h.receiver == who && h.operation == key) ? 1 : 0;
        return n;
    }
    void Clear() { state->handlers = std::make_shared<std::vector<Handler>>(); }

private:
    // A member operation compared by its type and its bits: two pointers to the same member
    // (virtual or not) of the same class compare equal.
    struct OperationKey {
        std::type_index type = std::type_index(typeid(void));
        std::array<unsigned char, 2 * sizeof(void*)> bits{};
        bool operator==(const OperationKey& o) const { return type == o.type && bits == o.bits; }
    };
    struct Handler {
        const void* receiver = nullptr;
        OperationKey operation;
        std::function<void(Args...)> call;
        std::shared_ptr<engine::ObjectToken> life;
    };
    struct State {
        std::shared_ptr<const std::vector<Handler>> handlers = std::make_shared<std::vector<Handler>>();
    };

    template <class T>
    static const void* Identity(T* receiver) {
        if constexpr (std::is_polymorphic_v<T>)
            return receiver ? dynamic_cast<const void*>(receiver) : nullptr;
        else
            return static_cast<const void*>(receiver);
    }
    template <class Op>
    static OperationKey Key(Op operation) {
        static_assert(std::is_member_function_pointer_v<Op>,
                      "a handler is a receiver and one of its member operations");
        static_assert(sizeof(Op) <= sizeof(OperationKey::bits));
        OperationKey key;
        key.type = std::type_index(typeid(Op));
        std::memcpy(key.bits.data(), &operation, sizeof(Op));
        return key;
    }
    template <class T, class Op>
    static Handler MakeHandler(T* receiver, Op operation) {
        static_assert(std::is_invocable_v<Op, T*, Args...>,
                      "the operation does not take this family's arguments");
        Handler h;
        h.receiver = Identity(receiver);
        h.operation = Key(operation);
        h.call = [receiver, operation](Args... args) { std::invoke(operation, receiver, args...); };
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (receiver) h.life = static_cast<const engine::Object*>(receiver)->Token();
        }
        return h;
    }
    static void RemoveKey(const std::shared_ptr<State>& s, const void* who, const OperationKey& key) {
        const std::vector<Handler>& list = *s->handlers;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].receiver == who && list[i].operation == key) {
                auto next = std::make_shared<std::vector<Handler>>(list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                s->handlers = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace game
