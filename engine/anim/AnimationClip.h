#pragma once
// A keyed animation authored in a scene file: tracks that drive a property of the animator's
// object or of one of its descendants, and events that call a component operation by name at
// given clip times.
//
//   { "name": "Beat", "length": 0.6, "loop": true,
//     "tracks": [ { "path": "Wing/Left", "property": "rotation",
//                   "keys": [[0, 0, 0, 0], [0.3, 0, 0, 40], [0.6, 0, 0, 0]] } ],
//     "events": [ { "time": 0.3, "operation": "PlayWingsSound" } ] }
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// What a track writes on its object.
enum class AnimatedProperty {
    Position,  // local position, 3 values
    Rotation,  // local Euler degrees, 3 values
    Scale,     // local scale, 3 values
    Active,    // the object's own active flag, 1 value, held until the next key
    Color,     // tint of every Tintable component, 3 values (alpha kept) or 4
    Alpha,     // tint alpha of every Tintable component, 1 value
    Size,      // canvas rect size through AnimatableRect, 2 values
    Fill,      // image fill through AnimatableRect, 1 value
    Float,     // a named float through AnimatableFloat ("float:_DissolveAmount"), 1 value
};

// One key of a track: its time and a value per keyed component. Without tangents the segments
// on either side are straight; given tangents (one per component) shape a Hermite curve.
struct AnimationKey {
    float time = 0.0f;
    std::vector<float> values;
    std::vector<float> inTangents;
    std::vector<float> outTangents;
};

class AnimationTrack {
public:
    std::string path;      // from the animator's object: "" for itself, "Wing/Left"
    std::string property;  // "position", "rotation", "scale", "active", "color", "alpha",
                           // "size", "fill" or "float:<name>"
    std::vector<AnimationKey> keys;

    // Reads the property and builds the curves. False, with the reason, when the property is
    // unknown or the keys do not fit it; the track then animates nothing.
    bool Prepare(std::string& error);
    bool prepared() const { return ready; }

    AnimatedProperty target() const { return kind; }
    const std::string& floatName() const { return name; }
    // Keyed components per key (3 for position, 1 for alpha, ...).
    int width() const { return count; }
    // The keyed components at clip time t into out[0 .. width()).
    void Sample(float t, float* out) const;
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    AnimatedProperty kind = AnimatedProperty::Position;
    std::string name;
    int count = 0;
    std::vector<Curve> curves;
    bool ready = false;
};

// A call at a clip time: the operation runs on every component of the animator's object that
// registered it, with the optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    OperationArg argument;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 takes the last key or event time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // The length a pass lasts.
    float Duration() const;
    // Prepares the tracks and sorts the events by time (keeping the authored order of equal
    // times). Each problem found is added to `problems`; faulty tracks animate nothing.
    void Prepare(std::vector<std::string>& problems);
};

// Tracks and events are read by hand so a key that does not fit its property is reported
// where it was written.
template <>
struct FieldCodec<AnimationTrack> {
    static bool Read(const Json& j, AnimationTrack& out, LoadContext& ctx);
};
template <>
struct FieldCodec<AnimationEvent> {
    static bool Read(const Json& j, AnimationEvent& out, LoadContext& ctx);
};

}  // namespace engine
