/*
 * Gives the animation tests a world with one scene, short builders for clips, and components whose
 * contents can be compared afterwards. A test creates objects in the scene, hangs an animator and
 * recording components on them, and moves time on by hand. Each step runs the animation system,
 * which writes track values into the fake components and calls the probe's operations by their
 * registered names.
 */
#pragma once
// A live scene with an animation system, clip builders, and small components that record what
// animators do to them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatableFloat.h"
#include "engine/anim/AnimatableRect.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"

namespace animtest {

using namespace engine;

// Writes every operation called on it by name, with its argument, to its journal.
class Probe : public Component {
public:
    std::vector<std::string> calls;
    // Optional hook, run after the call is journalled, so a hook that throws or switches state
    // still leaves its own call in the list.
    std::function<void(const std::string&)> onCall;

    void A() { Note("A"); }
    void B() { Note("B"); }
    void C() { Note("C"); }
    void Poke() { Note("Poke"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so 1.5 is journalled as "Amount 1.500000".
    void Amount(float f) { Note("Amount " + std::to_string(f)); }
    void Say(const std::string& s) { Note("Say " + s); }

private:
    void Note(const std::string& what) {
        calls.push_back(what);
        if (onCall) onCall(what);
    }
};

// A registered component without any of the probe's operations.
class Bystander : public Component {};

class FakeTint : public Component, public Tintable {
public:
    glm::vec4 tint{1.0f};
    glm::vec4 GetTint() const override { return tint; }
    void SetTint(const glm::vec4& t) override { tint = t; }
};

// Takes both mix-ins in one component, so size, fill and named float tracks can land on the same
// object. A name appears in floats only once it has been written.
class FakeRect : public Component, public AnimatableRect, public AnimatableFloat {
public:
    glm::vec2 size{0.0f};
    float fill = 0.0f;
    std::map<std::string, float> floats;
    void SetAnimatedSize(const glm::vec2& s) override { size = s; }
    glm::vec2 AnimatedSize() const override { return size; }
    void SetAnimatedFill(float f) override { fill = f; }
    float AnimatedFill() const override { return fill; }
    void SetAnimatedFloat(const std::string& name, float value) override { floats[name] = value; }
};

// SetUp calls this for each test on the one registry instance, so the same names are registered
// repeatedly within a run.
inline void RegisterTestComponents() {
    RegisterAnimComponents();
    ComponentRegistry::Instance()
        .Register<Probe>("AnimProbe")
        .Operation("A", &Probe::A)
        .Operation("B", &Probe::B)
        .Operation("C", &Probe::C)
        .Operation("Poke", &Probe::Poke)
        .Operation("Count", &Probe::Count)
        .Operation("Amount", &Probe::Amount)
        .Operation("Say", &Probe::Say);
    ComponentRegistry::Instance().Register<Bystander>("AnimBystander");
}

inline AnimationKey Key(float time, std::vector<float> values) {
    AnimationKey key;
    key.time = time;
    key.values = std::move(values);
    return key;
}

// The path starts at the animator's object, and an empty path means that object itself. Prepare is
// not called here; a test that samples a track directly has to do it.
inline AnimationTrack Track(std::string path, std::string property, std::vector<AnimationKey> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = std::move(property);
    track.keys = std::move(keys);
    return track;
}

// Without an argument the operation is called with none, as for Poke.
inline AnimationEvent Event(float time, std::string operation, OperationArg argument = {}) {
    return AnimationEvent{time, std::move(operation), std::move(argument)};
}

inline AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks = {},
                          std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    clip.events = std::move(events);
    return clip;
}

// The fade duration keeps the struct's default; a test that wants another sets it on the result.
inline AnimatorTransition Transition(std::string from, std::string to,
                                     std::vector<AnimatorCondition> conditions, float exitTime = -1.0f) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.exitTime = exitTime;
    return t;
}

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared between tests, so it is emptied here; otherwise tests that count lines
        // would also count those of earlier tests.
        Log::SetEcho(false);
        Log::Clear();
        world.MakeCurrent();
        world.SetService<AnimationSystem>(&system);
        world.scenes.InstallScene(std::make_unique<Scene>("T"));
        scene = world.scenes.activeScene();
        RegisterTestComponents();
    }

    // One frame of the animation phase.
    void Step(float dt) { system.Update(dt); }
    // Takes count separate updates, which is not the same as one long step when a test is about
    // what happens between frames.
    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) Step(dt);
    }

    World world;
    AnimationSystem system;
    // Borrowed: the scene itself was handed over to world.scenes.
    Scene* scene = nullptr;
};

}  // namespace animtest
