/*
 * Runs calls authored in scene data and reads them from JSON. Read checks the fields and stores
 * the operation and argument at once, but leaves the target to a deferred reference that picks a
 * component offering that operation. Invoke later resolves the stored reference each time and
 * calls the operation by name through the registry, behind the engine's guard. InvokeAll does this
 * for a list, in order.
 */
#include "engine/ui/UiCall.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

void UiCall::Invoke() const {
    // Looked up on each call because the target may have been destroyed since loading.
    Component* component = target.Get();
    if (!component) {
        Log::Warning("canvas call \"" + operation + "\": its target is gone");
        return;
    }
    World::Guard("canvas call", component,
                 [&] { ComponentRegistry::Instance().Call(*component, operation, argument); });
}

void InvokeAll(const std::vector<UiCall>& calls) {
    // A call may edit the list it came from (a listener clearing a button), so walk a copy.
    const std::vector<UiCall> snapshot = calls;
    for (const UiCall& call : snapshot) call.Invoke();
}

bool FieldCodec<UiCall>::Read(const Json& j, UiCall& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected a call {target, operation, argument}, got " + detail::Describe(j)), false;
    out = UiCall();
    // Errors are collected instead of returned at the first one, so a single load reports each bad
    // field of the call.
    bool ok = true;
    std::string targetPath;
    const std::string outer = ctx.field;
    for (const auto& [key, value] : j.items()) {
        // Extends the error path with the key, so a message names for instance
        // "onValueChanged.target". The outer path is put back after the loop for whatever is read
        // next.
        ctx.field = outer + "." + key;
        if (key == "target") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                ctx.Error("expected an object path, got " + detail::Describe(value));
                ok = false;
            } else {
                targetPath = value.get<std::string>();
            }
        } else if (key == "operation") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                ctx.Error("expected an operation name, got " + detail::Describe(value));
                ok = false;
            } else {
                out.operation = value.get<std::string>();
            }
        } else if (key == "argument") {
            if (value.is_boolean()) {
                out.argument = value.get<bool>();
            } else if (value.is_number_integer()) {
                // Has to be tested before is_number, which is also true for integers: 3 is stored
                // as an int, 3.5 as a float. A null leaves the argument at its default.
                out.argument = value.get<int>();
            } else if (value.is_number()) {
                out.argument = value.get<float>();
            } else if (value.is_string()) {
                out.argument = value.get<std::string>();
            } else if (!value.is_null()) {
                ctx.Error("expected a bool, number or string, got " + detail::Describe(value));
                ok = false;
            }
        } else {
            ctx.Error("unknown field");
            ok = false;
        }
    }
    ctx.field = outer;
    if (!ok) return false;
    // Catches keys that were left out altogether, since the loop only sees those present.
    if (targetPath.empty() || out.operation.empty()) {
        ctx.Error("a call needs a target and an operation");
        return false;
    }
    // The call's fields live in the component, which outlives the load.
    UiCall* slot = &out;
    ctx.DeferReference(
        targetPath, [slot](GameObject* target, const std::string& componentName, std::string& error) {
            const ComponentRegistry& registry = ComponentRegistry::Instance();
            for (const auto& c : target->components()) {
                const ComponentType* type = registry.TypeOf(*c);
                // The name may match either the component's own typeName or its registered name.
                // An empty name skips this filter.
                if (!componentName.empty() && c->typeName() != componentName &&
                    (!type || type->name != componentName))
                    continue;
                if (!type || type->operations.count(slot->operation) == 0) {
                    if (componentName.empty()) continue;  // look further for a component that has it
                    // With a name given, the first component matching it decides, and later ones
                    // of the same name are not tried. Without a name, the first component that has
                    // the operation is taken.
                    error = "component " + componentName + " has no operation \"" + slot->operation + "\"";
                    return false;
                }
                slot->target = Ref<Component>(c.get());
                return true;
            }
            error = "no component " + (componentName.empty() ? std::string() : componentName + " ") +
                    "with the operation \"" + slot->operation + "\"";
            return false;
        });
    return true;
}

}  // namespace engine
