#include "core/Payload.h"

#include "engine/log/Log.h"

namespace game {

const char* Payload::KindName(size_t index) {
    static const char* const names[] = {"none", "bool",   "int",    "float", "vec2",
                                        "vec3", "string", "object", "record"};
    static_assert(std::size(names) == std::variant_size_v<Value>);
    return index < std::size(names) ? names[index] : "unknown";
}

const char* Payload::KindName() const { return KindName(value.index()); }

// Once per pair of kinds: a receiver that misreads a per-frame event would otherwise flood the log.
void Payload::LogWrongRead(const char* wanted) const {
    engine::Log::WarnOnce(std::string("payload:") + wanted + ":" + KindName(),
                          std::string("Event payload read as ") + wanted + " but it holds " + KindName() +
                              "; using a default value");
}

}  // namespace game
