/*
 * Turns the object a little every frame while doIdle is set, and eases rotSpeed through one tween
 * at a time. Start keeps the initial speed as the base for speeding up and slowing down, so it has
 * to run before either. The speed operations all go through TweenSpeed, while Update simply reads
 * whatever rotSpeed holds in that frame.
 */
#include "framework/IdleRotator.h"

#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void IdleRotator::Start() { startSpeed = rotSpeed; }

void IdleRotator::Update() {
    // Cleared before the idle check so that a stopped object reports no turn. At 90 degrees per
    // second a 0.02 s frame gives 1.8.
    angle = 0.0f;
    if (!doIdle) return;
    angle = rotSpeed * engine::Time::Current().deltaTime;
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * engine::AngleAxis(angle, rotAxis));
}

void IdleRotator::StartIdle() { doIdle = true; }

void IdleRotator::StopIdle() { doIdle = false; }

void IdleRotator::TweenSpeed(float from, float to, float time, float delay) {
    // Two live tweens would both write rotSpeed, so the old one goes first; an id of 0 means none
    // is running.
    if (speedTween != 0) engine::Tween::Cancel(speedTween);
    speedTween = engine::Tween::Value(this, from, to, time, [this](float v) { rotSpeed = v; })
                     .SetEase(engine::Ease::InQuad)
                     .SetDelay(delay)
                     .OnComplete([this] { speedTween = 0; })
                     .Id();
}

void IdleRotator::SpeedUpToMax(float delay) {
    // The flag keeps a repeated call from restarting the ease. With startSpeed 30 and multiplier 3
    // the target is 90, starting from the speed at the time of the call.
    if (isMaxedOut) return;
    isMaxedOut = true;
    TweenSpeed(rotSpeed, startSpeed * maxSpeedMultiplier, speedUpTimeToMax, delay);
}

void IdleRotator::SlowDownToMin() {
    if (!isMaxedOut) return;
    isMaxedOut = false;
    TweenSpeed(rotSpeed, startSpeed, speedUpTimeToMax, 0.0f);
}

void IdleRotator::StopOverTime(float duration) { TweenSpeed(rotSpeed, 0.0f, duration, 0.0f); }

void IdleRotator::ChangeDirection() { TweenSpeed(rotSpeed, -rotSpeed, 0.0f, 0.0f); }

// ---- registration ------------------------------------------------------------------------

void RegisterIdleRotator() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<IdleRotator>("IdleRotator")
        .Field("rotSpeed", &IdleRotator::rotSpeed)
        .Field("startSpeed", &IdleRotator::startSpeed)
        .Field("maxSpeedMultiplier", &IdleRotator::maxSpeedMultiplier)
        .Field("speedUpTimeToMax", &IdleRotator::speedUpTimeToMax)
        .Field("rotAxis", &IdleRotator::rotAxis)
        .Field("doIdle", &IdleRotator::doIdle)
        .Operation("StartIdle", &IdleRotator::StartIdle)
        .Operation("StopIdle", &IdleRotator::StopIdle)
        .Operation("SpeedUpToMax", &IdleRotator::SpeedUpToMax)
        .Operation("SlowDownToMin", &IdleRotator::SlowDownToMin)
        .Operation("StopOverTime", &IdleRotator::StopOverTime)
        .Operation("ChangeDirection", &IdleRotator::ChangeDirection);
}

}  // namespace game
