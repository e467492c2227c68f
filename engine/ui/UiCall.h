#pragma once
// A call written in scene data: "when this button is clicked (or this element pressed), call the
// operation Name of that component", e.g. the credits logo's tap or a level card's press. The
// operation is one the target's type registered by name; the argument is optional.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace engine {

struct UiCall {
    Ref<Component> target;
    std::string operation;
    OperationArg argument;

    // Calls the operation; a target that has gone away logs one line and does nothing.
    void Invoke() const;
};

// Calls each in order, each behind the engine's callback guard.
void InvokeAll(const std::vector<UiCall>& calls);

// { "target": "/Canvas/Credits#Credits", "operation": "LogoTap", "argument": 3 }
template <>
struct FieldCodec<UiCall> {
    static bool Read(const Json& j, UiCall& out, LoadContext& ctx);
};

}  // namespace engine
