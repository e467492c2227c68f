/*
 * Reads animation tracks and events from JSON, checks them and samples the tracks. The track codec
 * gathers keys through ReadKey and ReadValues, then calls AnimationTrack::Prepare, which validates
 * and sorts them and builds one curve per component. Sample depends on that work and writes
 * nothing before it has succeeded. AnimationClip::Prepare handles the tracks that are not yet
 * prepared, orders the events and collects every problem it meets as text instead of stopping at
 * the first.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Ties a property's JSON name to its kind and to the number of values a key may carry. No entry
// has a minWidth of 0, which lets AnimationTrack::Prepare read 0 as "name not found".
struct PropertyInfo {
    const char* name;
    AnimatedProperty kind;
    int minWidth;
    int maxWidth;
};

// A colour may leave out its alpha, but a colour string always yields 4 values. A track that mixes
// strings with three-number keys therefore fails the equal-count check in AnimationTrack::Prepare.
constexpr PropertyInfo kProperties[] = {
    {"position", AnimatedProperty::Position, 3, 3}, {"rotation", AnimatedProperty::Rotation, 3, 3},
    {"scale", AnimatedProperty::Scale, 3, 3},       {"active", AnimatedProperty::Active, 1, 1},
    {"color", AnimatedProperty::Color, 3, 4},       {"alpha", AnimatedProperty::Alpha, 1, 1},
    {"size", AnimatedProperty::Size, 2, 2},         {"fill", AnimatedProperty::Fill, 1, 1},
};
constexpr const char* kFloatPrefix = "float:";

// An empty list passes, so keys without tangents are accepted.
bool Finite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A key value: a number, a bool (1 or 0), a colour string (4 values) or a list of numbers.
bool ReadValues(const Json& j, std::vector<float>& out) {
    // Values are appended to out, which lets the items of a list gather in one vector. A failure
    // part way leaves the values already read in place.
    if (j.is_boolean()) {
        out.push_back(j.get<bool>() ? 1.0f : 0.0f);
        return true;
    }
    double d;
    if (detail::ReadNumber(j, d)) {
        out.push_back(static_cast<float>(d));
        return true;
    }
    if (j.is_string()) {
        glm::vec4 c;
        if (!detail::ReadColor(j, c)) return false;
        out.insert(out.end(), {c.r, c.g, c.b, c.a});
        return true;
    }
    if (j.is_array()) {
        // Lists do not nest, but their items may be of mixed kinds: [true, 0.5] reads as 1 and
        // 0.5.
        for (const Json& item : j)
            if (item.is_array() || !ReadValues(item, out)) return false;
        return true;
    }
    return false;
}

// [time, value...] or {time, value, inTangent, outTangent}.
bool ReadKey(const Json& j, AnimationKey& key, std::string& error) {
    key = AnimationKey();
    double t;
    if (j.is_array()) {
        if (j.size() < 2 || !detail::ReadNumber(j[0], t)) {
            error = "expected a key [time, value...], got " + detail::Describe(j);
            return false;
        }
        key.time = static_cast<float>(t);
        // Each element after the time goes through ReadValues, so [0.5, 1, 2, 3] and [0.5, [1, 2,
        // 3]] both give time 0.5 and the values 1, 2, 3.
        for (size_t i = 1; i < j.size(); ++i)
            if (!ReadValues(j[i], key.values)) {
                error = "bad key value " + detail::Describe(j[i]);
                return false;
            }
        return true;
    }
    if (!j.is_object()) {
        error = "expected a key [time, value...] or {time, value, inTangent, outTangent}, got " +
                detail::Describe(j);
        return false;
    }
    for (const auto& [field, value] : j.items()) {
        bool ok = true;
        if (field == "time") {
            ok = detail::ReadNumber(value, t);
            if (ok) key.time = static_cast<float>(t);
        } else if (field == "value") {
            ok = ReadValues(value, key.values);
        } else if (field == "inTangent") {
            ok = ReadValues(value, key.inTangents);
        } else if (field == "outTangent") {
            ok = ReadValues(value, key.outTangents);
        } else {
            error = "unknown key field \"" + field + "\"";
            return false;
        }
        if (!ok) {
            error = "bad key " + field + " " + detail::Describe(value);
            return false;
        }
    }
    // This tests presence alone. An empty value list gets past here and is refused by the width
    // check in AnimationTrack::Prepare.
    if (!j.contains("time") || !j.contains("value")) {
        error = "a key needs a time and a value";
        return false;
    }
    return true;
}

}  // namespace

bool AnimationTrack::Prepare(std::string& error) {
    // Cleared first, so a track that fails any check below stays unprepared and Sample ignores it.
    ready = false;
    curves.clear();
    name.clear();
    count = 0;
    int minWidth = 0, maxWidth = 0;
    // Both tests are needed: "float:_DissolveAmount" gives the name "_DissolveAmount", while a
    // bare "float:" falls through to the table and is reported as unknown.
    if (property.rfind(kFloatPrefix, 0) == 0 &&
        property.size() > std::char_traits<char>::length(kFloatPrefix)) {
        kind = AnimatedProperty::Float;
        name = property.substr(std::char_traits<char>::length(kFloatPrefix));
        minWidth = maxWidth = 1;
    } else {
        for (const PropertyInfo& info : kProperties)
            if (property == info.name) {
                kind = info.kind;
                minWidth = info.minWidth;
                maxWidth = info.maxWidth;
            }
        if (minWidth == 0) {
            error = "track \"" + path + "\": unknown property \"" + property +
                    "\" (known: position, rotation, scale, active, color, alpha, size, fill, float:<name>)";
            return false;
        }
    }
    if (keys.empty()) {
        error = "track \"" + path + "\" " + property + ": no keys";
        return false;
    }
    // The first key sets the component count for the whole track. If it has 4 colour values, a
    // later key with 3 is refused although 3 is within the property's range.
    count = static_cast<int>(keys.front().values.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const AnimationKey& k = keys[i];
        const int n = static_cast<int>(k.values.size());
        const std::string where = "track \"" + path + "\" " + property + ": key " + std::to_string(i) + ": ";
        if (n < minWidth || n > maxWidth || n != count) {
            error = where + "has " + std::to_string(n) + " values, " + property + " takes " +
                    (minWidth == maxWidth ? std::to_string(minWidth)
                                          : std::to_string(minWidth) + " or " + std::to_string(maxWidth)) +
                    (n != count && n >= minWidth && n <= maxWidth ? " (as many as the first key)" : "");
            return false;
        }
        const auto tangentsFit = [&](const std::vector<float>& t) {
            return t.empty() || static_cast<int>(t.size()) == n;
        };
        if (!tangentsFit(k.inTangents) || !tangentsFit(k.outTangents)) {
            error = where + "needs one tangent per value";
            return false;
        }
        if (!std::isfinite(k.time) || !Finite(k.values) || !Finite(k.inTangents) || !Finite(k.outTangents)) {
            error = where + "is not a finite number";
            return false;
        }
    }
    // Curve building and the Active search in Sample both need time order. The sort is stable, so
    // keys at the same time keep their authored order, and it follows the checks, so key numbers
    // in errors match the data.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });

    // One curve per component: straight segments, with authored tangents where given.
    curves.resize(count);
    for (int c = 0; c < count; ++c) {
        std::vector<std::pair<float, float>> points;
        for (const AnimationKey& k : keys) points.emplace_back(k.time, k.values[c]);
        Curve straight = Curve::Linear(points);
        std::vector<Curve::Key> shaped = straight.Keys();
        // The points were added in key order, so entry i of both lists is the same key. A tangent
        // that was not authored keeps the slope of the straight segment.
        for (size_t i = 0; i < keys.size() && i < shaped.size(); ++i) {
            if (!keys[i].inTangents.empty()) shaped[i].inTangent = keys[i].inTangents[c];
            if (!keys[i].outTangents.empty()) shaped[i].outTangent = keys[i].outTangents[c];
        }
        curves[c] = Curve(shaped);
    }
    ready = true;
    return true;
}

void AnimationTrack::Sample(float t, float* out) const {
    // The caller's buffer is left untouched here. On a prepared track it must have room for count
    // values, at most 4.
    if (!ready) return;
    if (kind == AnimatedProperty::Active) {
        // A flag holds from its key until the next one; before the first key the first holds.
        const AnimationKey* at = &keys.front();
        // The last key at or before t wins. With 1 at time 0 and 0 at time 2, t = 1.9 gives 1 and
        // t = 2 gives 0.
        for (const AnimationKey& k : keys)
            if (k.time <= t) at = &k;
        out[0] = at->values[0];
        return;
    }
    for (int c = 0; c < count; ++c) out[c] = curves[c].Evaluate(t);
}

float AnimationClip::Duration() const {
    // An authored length wins even when keys or events lie beyond it. Otherwise the latest end
    // counts: tracks ending at 1.5 and an event at 2 make a duration of 2.
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.EndTime());
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    return end;
}

void AnimationClip::Prepare(std::vector<std::string>& problems) {
    for (AnimationTrack& track : tracks) {
        std::string error;
        // Tracks read by the codec arrive prepared and are skipped, while one that failed before
        // is tried and reported again.
        if (!track.prepared() && !track.Prepare(error)) problems.push_back("clip \"" + name + "\": " + error);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    const float end = Duration();
    for (const AnimationEvent& event : events) {
        if (event.operation.empty())
            problems.push_back("clip \"" + name + "\": an event without an operation");
        // Both ends are inside: with a length of 2, an event at 2 passes and one at 2.5 is
        // reported. The negated form also catches a time that is not a number, since its
        // comparisons are false.
        if (!(event.time >= 0.0f && event.time <= end))
            problems.push_back("clip \"" + name + "\": event \"" + event.operation + "\" at " +
                               std::to_string(event.time) + " lies outside the clip (0 .. " +
                               std::to_string(end) + ") and never fires");
    }
}

bool FieldCodec<AnimationTrack>::Read(const Json& j, AnimationTrack& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected a track {path, property, keys}, got " + detail::Describe(j)), false;
    out = AnimationTrack();
    bool ok = true;
    // The field path grows with the key being read, so errors name the exact spot, and is put back
    // once the loop ends.
    const std::string outer = ctx.field;
    for (const auto& [key, value] : j.items()) {
        ctx.field = outer + "." + key;
        if (key == "path" || key == "property") {
            if (!value.is_string()) {
                ctx.Error("expected a string, got " + detail::Describe(value));
                ok = false;
            } else {
                (key == "path" ? out.path : out.property) = value.get<std::string>();
            }
        } else if (key == "keys") {
            if (!value.is_array()) {
                ctx.Error("expected a list of keys, got " + detail::Describe(value));
                ok = false;
                continue;
            }
            for (const Json& k : value) {
                AnimationKey parsed;
                std::string error;
                // A bad key is reported and reading goes on, so one load can list several
                // mistakes. The flag still makes the whole track fail.
                if (!ReadKey(k, parsed, error)) {
                    ctx.Error(error);
                    ok = false;
                    continue;
                }
                out.keys.push_back(std::move(parsed));
            }
        } else {
            ctx.Error("unknown field");
            ok = false;
        }
    }
    ctx.field = outer;
    // Bad keys were dropped, so preparing what remains could add misleading errors.
    if (!ok) return false;
    std::string error;
    if (!out.Prepare(error)) return ctx.Error(error), false;
    return true;
}

bool FieldCodec<AnimationEvent>::Read(const Json& j, AnimationEvent& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected an event {time, operation, argument}, got " + detail::Describe(j)), false;
    out = AnimationEvent();
    bool ok = true;
    const std::string outer = ctx.field;
    for (const auto& [key, value] : j.items()) {
        ctx.field = outer + "." + key;
        if (key == "time") {
            double t;
            if (!detail::ReadNumber(value, t) || t < 0.0) {
                ctx.Error("expected a time of 0 or more, got " + detail::Describe(value));
                ok = false;
            } else {
                out.time = static_cast<float>(t);
            }
        } else if (key == "operation") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                ctx.Error("expected an operation name, got " + detail::Describe(value));
                ok = false;
            } else {
                out.operation = value.get<std::string>();
            }
        } else if (key == "argument") {
            // The order matters: an integer also counts as a number, so it is tested first. Thus 2
            // stays an int, 2.5 becomes a float, and null leaves the argument at its default.
            if (value.is_boolean())
                out.argument = value.get<bool>();
            else if (value.is_number_integer())
                out.argument = value.get<int>();
            else if (value.is_number())
                out.argument = value.get<float>();
            else if (value.is_string())
                out.argument = value.get<std::string>();
            else if (!value.is_null()) {
                ctx.Error("expected a bool, number or string, got " + detail::Describe(value));
                ok = false;
            }
        } else {
            ctx.Error("unknown field");
            ok = false;
        }
    }
    ctx.field = outer;
    // Catches an event that has no operation field at all. An empty name was already reported in
    // the loop and cleared ok, so it is not reported twice.
    if (ok && out.operation.empty()) return ctx.Error("an event needs an operation"), false;
    return ok;
}

}  // namespace engine
