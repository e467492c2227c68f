#pragma once
// Registers the fields of an authored record so that a value the file gets wrong leaves that
// field as it was (its default) instead of half-written: the value is read into a copy and
// taken over only when it read cleanly (a nested record takes its good fields). The error itself is reported
// as usual through the load context, with the file and the field's name.
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace game {

template <class R>
class RecordFields {
public:
    RecordFields() { engine::RecordInfo<R>::Registered() = true; }

    template <class M>
    RecordFields& Field(const std::string& name, M R::*member) {
        engine::RecordInfo<R>::Fields()[name] = [member](R& record, const engine::Json& value,
                                                         engine::LoadContext& ctx) {
            M copy = record.*member;
            const bool ok = engine::FieldCodec<M>::Read(value, copy, ctx);
            // A nested record registered this way already kept the defaults of its own bad
            // fields, so its good fields are worth taking.
            if (ok || engine::RecordInfo<M>::Registered()) record.*member = std::move(copy);
            return ok;
        };
        return *this;
    }
};

}  // namespace game
