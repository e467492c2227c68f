#pragma once
// Plays keyed clips on an object and its descendants through a small state machine: states
// that each play a clip, transitions fired by triggers, bools, numbers and exit times, and
// animation events that call operations of the object's components by name (a wing beat's
// sound, the end of the scroll's unrolling). Advanced once a frame by the AnimationSystem.
//
// A disabled animator (or one on an inactive object) is paused: frozen in its pose, it keeps
// its state, its time and any cross-fade under way, and continues from there when enabled
// again. A negative speed plays the clips backwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Whether a state loops: as its clip says, or always, or never. Written as true, false or
// null (the clip's own flag) in scene data.
struct LoopOverride {
    enum Mode { FromClip, Loop, Once };
    Mode mode = FromClip;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // a clip of this animator by name
    float speed = 1.0f;
    LoopOverride loop;
};

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
};

enum class AnimatorCompare { Equals, NotEquals, Greater, Less };

// One condition of a transition; exactly one of the parameter names is set.
//   {"trigger": "Die"}   {"bool": "open", "value": true}   {"int": "hits", "mode": "Greater", "threshold": 2}
struct AnimatorCondition {
    std::string trigger;  // set, and consumed when the transition fires
    std::string boolName;
    bool value = true;
    std::string intName;
    std::string floatName;
    AnimatorCompare mode = AnimatorCompare::Equals;
    float threshold = 0.0f;

    static AnimatorCondition Trigger(std::string name);
    static AnimatorCondition Bool(std::string name, bool value);
    static AnimatorCondition Int(std::string name, AnimatorCompare mode, int threshold);
    static AnimatorCondition Float(std::string name, AnimatorCompare mode, float threshold);
};

// A switch from one state (or from any, "any") to another when every condition holds and,
// with an exit time, the state's normalised time has reached it. With a duration the switch
// is a cross-fade: for that many seconds the state left plays on and its tracks blend into
// the new state's. From "any", a transition back into the current state fires only on a
// trigger, so a bool that stays true does not restart the state every frame.
struct AnimatorTransition {
    static constexpr const char* AnyState = "any";
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // normalised; below 0 for none
    float duration = 0.0f;   // seconds of cross-fade; 0 switches at once
};

class Animator : public Component {
public:
    // ---- authored (read once, on load or at first use; call Prepare after editing them later)
    // With no states, every clip is a state of its own name.
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // Parameters a condition names without a declaration are made with the condition's kind.
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state
    float speed = 1.0f;

    // A stable hash of a parameter name (32-bit FNV-1a), so game code can keep it in a constant.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    // ---- parameters (an unknown name, or one of another kind, logs once and does nothing)
    // A trigger stays set until a transition it fires consumes it, or until it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int hash);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int hash) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // ---- playback
    // Switches to a state at once, at a normalised time (0 = its start). Its events from that
    // time on, the time itself included, fire as the next steps reach them.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // Enters a state as Play does, fading from the current pose over `duration` seconds: the
    // state left plays on (its events silent) and every keyed value moves from its pose to the
    // new state's in proportion to the time passed. A value only the new state keys fades
    // from where it stood; one only the old state keys plays out with it.
    void CrossFade(const std::string& stateName, float duration, float normalizedTime = 0.0f);
    // True while a cross-fade runs; the state entered is already the current state.
    bool IsInTransition() const { return fade.has_value(); }
    // The state playing; "" until one is entered (on enable, at the first step or by Play).
    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const;
    // Passes played in the current state: 0.5 half way through the first; a clip that does not
    // loop stops at 1 (and, played backwards, at 0); a loop played backwards from its start
    // counts below 0.
    float normalizedTime() const;

    // One frame: moves the clip time by dt x speed x the state's speed (backwards when that is
    // negative), fires the events passed (in the order played, once per pass), takes the first
    // transition whose conditions hold, and writes the tracks.
    void Advance(float dt);

    // Builds the lookup tables from the authored lists, logging each problem with the object.
    // Playback starts again from the default state; parameters keep their values.
    void Prepare();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        bool on = false;  // a trigger's or a bool's value
        int intValue = 0;
        float floatValue = 0.0f;
    };
    struct Condition {
        int parameter = -1;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        bool value = true;
        AnimatorCompare mode = AnimatorCompare::Equals;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1.0f;
        float duration = 0.0f;
        bool hasTrigger = false;
    };
    // One keyed value as a track writes it.
    struct PoseValue {
        GameObject* target = nullptr;
        AnimatedProperty property = AnimatedProperty::Position;
        const std::string* floatName = nullptr;
        int width = 0;
        float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        bool Same(const PoseValue& other) const;
    };
    // A value the entered state keys, as it stood when a cross-fade began.
    struct StartValue {
        Ref<GameObject> target;
        AnimatedProperty property = AnimatedProperty::Position;
        int width = 0;
        float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };
    // The state being left during a cross-fade, still playing.
    struct Fade {
        int state = -1;
        float passTime = 0.0f;
        std::vector<Ref<GameObject>> targets;
        float elapsed = 0.0f;
        float duration = 0.0f;
        std::vector<StartValue> start;
    };

    void EnsurePrepared() const;
    void EnsureState();
    // Enters a state; with a fade duration above 0 the state left plays on and blends out.
    void EnterState(int index, float normalized, float fadeDuration = 0.0f);
    const AnimationClip* ClipOf(int state) const;
    const AnimationClip* CurrentClip() const { return ClipOf(current); }
    bool StateLoops(int state) const;
    bool Loops() const { return StateLoops(current); }
    int StateIndex(const std::string& stateName) const;
    // Moves the clip time (backwards for a negative step), firing the events passed; false when
    // an event switched the state or the animator off, which ends this step's sweep.
    bool MoveTime(float step);
    bool MoveTimeBack(float step, float length);
    bool FireRange(float from, float to, bool includeFrom);
    bool FireRangeBack(float from, float to, bool includeFrom);
    void AdvanceFade(float dt);
    void CollectPose(const AnimationClip& clip, const std::vector<Ref<GameObject>>& trackTargets, float time,
                     std::vector<PoseValue>& out) const;
    void CaptureStart(Fade& into) const;
    void WritePose(const PoseValue& value) const;
    void Fire(const AnimationEvent& event);
    bool TryTransition();
    bool Holds(const Transition& transition) const;
    void ApplyPose();
    // The parameter of that hash and kind, or null after one log line; `name` is for the message.
    Parameter* Lookup(int hash, std::string_view name, AnimatorParameterType type);
    const Parameter* Lookup(int hash, std::string_view name, AnimatorParameterType type) const;
    int AddParameter(const std::string& name, AnimatorParameterType type);
    std::string Where() const;

    // Built by Prepare.
    bool prepared = false;
    std::vector<int> stateClips;  // clip index per state, -1 for none
    std::vector<Transition> compiled;
    std::vector<Parameter> values;
    std::vector<AnimatorState> implicitStates;  // one per clip when none are authored
    const std::vector<AnimatorState>& StateList() const;

    // Playback.
    int current = -1;
    std::uint32_t generation = 0;          // bumped by every state entry
    float passTime = 0.0f;                 // seconds into the current pass
    int passes = 0;                        // passes completed (looping states)
    bool includeStart = false;             // the next sweep fires events at exactly passTime
    std::vector<Ref<GameObject>> targets;  // per track of the current clip
    std::optional<Fade> fade;
    std::uint32_t posedGeneration = 0;
    float posedTime = -1.0f;
};

template <>
struct FieldCodec<LoopOverride> {
    static bool Read(const Json& j, LoopOverride& out, LoadContext& ctx);
};

}  // namespace engine
