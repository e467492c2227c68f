/*
 * Gives each new object an id and a life token, and clears the token on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : token(std::make_shared<ObjectToken>()), instanceId(nextInstanceId++) {
    token->object = this;
}

// Runs after the derived destructors, so handles still read as non-null while those execute.
Object::~Object() { token->object = nullptr; }

}  // namespace engine
