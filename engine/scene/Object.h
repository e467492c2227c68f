#pragma once
// The root of everything that lives in a scene and can be destroyed: game objects
// and their components. Each carries a shared life token so that Ref<T> handles
// read as null once the object is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct ObjectToken {
    Object* object = nullptr;
    bool alive() const { return object != nullptr; }
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return instanceId; }
    const std::shared_ptr<ObjectToken>& Token() const { return token; }

    // True between a destroy request and the end of the frame that carries it out.
    bool IsDestroying() const { return destroying; }

protected:
    friend class World;
    friend class GameObject;
    std::shared_ptr<ObjectToken> token;
    uint64_t instanceId;
    bool destroying = false;
};

}  // namespace engine
