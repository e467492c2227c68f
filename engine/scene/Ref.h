/*
 * Pairs a raw pointer with its object's life token and checks the token on every read. It never
 * owns the object, so holding one does not delay destruction.
 */
#pragma once
// A handle kept across frames: reads as null once its object has been destroyed.
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) token = static_cast<const Object*>(object)->Token();
    }
    // Goes through Get(), so converting a handle to a dead object yields an empty one.
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return token && token->alive() ? ptr : nullptr; }
    // Gives null for a dead object, so test the handle before using it.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Handles to different destroyed objects compare equal, since both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    void Reset() {
        token.reset();
        ptr = nullptr;
    }

private:
    std::shared_ptr<ObjectToken> token;
    T* ptr = nullptr;
};

}  // namespace engine
