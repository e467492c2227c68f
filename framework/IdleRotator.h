#pragma once
// Keeps an object spinning at a steady speed about one of its own axes: gears, propellers,
// clock hands, rings, wheels and fans that run by themselves. Content starts and stops the
// spin and, for effect, speeds it up to a multiple of its speed and back down with eased
// speed changes. It takes no input and sends no events.
//
// Only one speed change runs at a time: each speed operation ends the one still pending or
// running, and the speed-up always aims at startSpeed x maxSpeedMultiplier. So a slow-down
// issued during a delayed speed-up really slows down, and speed-ups never compound.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class IdleRotator : public engine::Component {
public:
    // Scene data.
    float rotSpeed = 0.0f;    // degrees per second; negative turns the other way
    float startSpeed = 0.0f;  // set from rotSpeed when the object starts
    float maxSpeedMultiplier = 1.0f;
    float speedUpTimeToMax = 1.0f;
    glm::vec3 rotAxis{0.0f, 1.0f, 0.0f};  // in the object's own space
    bool doIdle = false;

    // This frame's turn in degrees (0 while still).
    float angle = 0.0f;

    void StartIdle();
    void StopIdle();
    void SpeedUpToMax(float delay);
    void SlowDownToMin();
    void StopOverTime(float duration);
    void ChangeDirection();

    bool IsMaxedOut() const { return isMaxedOut; }

    void Start() override;
    void Update() override;

private:
    // Tweens rotSpeed from `from` to `to`, ending any speed change still pending or running.
    void TweenSpeed(float from, float to, float time, float delay);

    bool isMaxedOut = false;
    int speedTween = 0;
};

}  // namespace game
