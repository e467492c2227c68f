#pragma once
// Runs every tween of a world once a frame, in game time, after the named delayed actions.
// The app owns it and registers it: World::Current()->SetService<TweenManager>(&tweens).
// Tweens keep running while their object is inactive and end silently when it is destroyed.
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Object;

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every tween by dt game seconds. Tweens started during the step (from callbacks)
    // take their first step next frame; tweens started before it take it now.
    void Update(float dt);

    // Cancelled tweens stop where they are and never call their completion.
    bool Cancel(int id);
    int Cancel(const Object& object);  // by target object or owner; returns how many
    void CancelAll();
    // Paused tweens hold where they are, delay and pass time included, and go on from there
    // when resumed; they still end silently with their object, and still count as tweening.
    bool Pause(int id);
    int Pause(const Object& object);  // by target object or owner; returns how many
    bool Resume(int id);
    int Resume(const Object& object);
    void PauseAll();
    void ResumeAll();
    bool IsPaused(int id) const;
    bool IsTweening(const Object& object) const;
    bool IsTweening(int id) const;
    size_t Count() const;

    // The current world's manager, or null.
    static TweenManager* Current();

    // For the starters and setters in Tween: takes a filled-in tween and gives it its id
    // (never 0); finds a live tween by id (the pointer lasts until the lists next change).
    Tween Add(TweenState&& state);
    TweenState* Find(int id);

private:
    void Step(TweenState& s, float dt);
    void Advance(TweenState& s, float dt);
    void Begin(TweenState& s);
    void Write(TweenState& s, bool passEnd, float t);
    int SetPaused(const Object& object, bool paused);

    std::vector<TweenState> active;
    std::vector<TweenState> pending;  // started since the last step began
    int nextId = 1;
    bool updating = false;
};

}  // namespace engine
