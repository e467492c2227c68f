// A gear that runs by itself: a steady speed whatever the frame rate, eased speed-ups and
// slow-downs that never fight or compound, stopping, pausing and reversing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "framework/IdleRotator.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::IdleRotator;

const std::string kSpinner = "/Views/Reactive/Spinner";

// The turn about +y the object has made from its authored (identity) pose, in 0..360.
float TurnAboutY(const Fixture& f) {
    // For a turn about y alone, y is the sine and w the cosine of half the angle. A quarter turn
    // has y equal to w, so atan2 gives 45 degrees, doubled to 90. Any other axis would make the
    // result meaningless.
    const glm::quat q = f.h.Find(kSpinner)->transform().localRotation();
    return engine::WrapAngle360(2.0f * std::atan2(q.y, q.w) * engine::Rad2Deg);
}

void Advance(Fixture& f, float seconds, float dt = 1.0f / 60.0f) {
    // Rounds to the nearest frame because 1/60 has no exact float value: 0.25 s must give 15
    // frames even if the division lands slightly below.
    f.h.engine().Frames(static_cast<int>(std::lround(seconds / dt)), dt);
}

TEST(IdleRotatorTest, TurnsAQuarterTurnPerSecondAtThirtyAndSixtyFrames) {
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        Fixture f("Reactive");
        const float before = TurnAboutY(f);
        Advance(f, 1.0f, dt);
        EXPECT_NEAR(TurnAboutY(f) - before, 90.0f, 1e-2);
        Advance(f, 1.0f, dt);
        EXPECT_NEAR(TurnAboutY(f) - before, 180.0f, 1e-2);
        // The angle field holds the last frame's step and not the total: 1.5 degrees at 60 frames
        // a second and 3 at 30.
        EXPECT_NEAR(f.Get<IdleRotator>(kSpinner)->angle, 90.0f * dt, 1e-4);
    }
}

TEST(IdleRotatorTest, SpeedsUpAlongAnInQuadraticCurveAndBackDown) {
    Fixture f("Reactive");
    auto* spinner = f.Get<IdleRotator>(kSpinner);
    spinner->SpeedUpToMax(1.0f);
    // Already true while the delay runs and the speed is still 90. It tells which way the speed
    // was last sent, not whether the top has been reached.
    EXPECT_TRUE(spinner->IsMaxedOut());
    struct Sample {
        float at;  // seconds since the call
        float speed;
    };
    // 90 for the delay, then 90 + 270 x^2 over two seconds.
    const Sample rise[] = {{0.5f, 90.0f},
                           {1.5f, 90.0f + 270.0f * 0.0625f},
                           {2.0f, 90.0f + 270.0f * 0.25f},
                           {2.5f, 90.0f + 270.0f * 0.5625f},
                           {3.5f, 360.0f}};
    float now = 0.0f;
    for (const Sample& s : rise) {
        SCOPED_TRACE(s.at);
        // The samples count from the call, so only the difference to the previous one is run. At
        // 1.5 s the rise is a quarter through: 90 + 270 x 0.0625 is about 106.9.
        Advance(f, s.at - now);
        now = s.at;
        EXPECT_NEAR(spinner->rotSpeed, s.speed, 3.0f);
    }
    spinner->SlowDownToMin();
    EXPECT_FALSE(spinner->IsMaxedOut());
    Advance(f, 1.0f);
    // The way down has no delay and starts slowly too. Halfway through its two seconds only a
    // quarter of the 270 is gone, which leaves 292.5.
    EXPECT_NEAR(spinner->rotSpeed, 360.0f - 270.0f * 0.25f, 3.0f);
    Advance(f, 1.5f);
    EXPECT_FLOAT_EQ(spinner->rotSpeed, 90.0f);
    spinner->SlowDownToMin();  // already normal: nothing
    Advance(f, 0.5f);
    EXPECT_FLOAT_EQ(spinner->rotSpeed, 90.0f);
}

TEST(IdleRotatorTest, SpeedChangesNeverCompound) {
    struct Case {
        const char* name;
        float slowDownAt;  // seconds after a SpeedUpToMax(1)
    };
    for (const Case& c :
         {Case{"slow-down while the speed-up waits", 0.5f}, Case{"slow-down halfway up", 2.0f}}) {
        SCOPED_TRACE(c.name);
        Fixture f("Reactive");
        auto* spinner = f.Get<IdleRotator>(kSpinner);
        spinner->SpeedUpToMax(1.0f);
        Advance(f, c.slowDownAt);
        spinner->SlowDownToMin();
        // Four seconds outlast both the slow-down and whatever was left of the speed-up, delay
        // included. A speed-up that had survived would pull the result away from 90.
        Advance(f, 4.0f);
        EXPECT_FLOAT_EQ(spinner->rotSpeed, 90.0f);
        EXPECT_FALSE(spinner->IsMaxedOut());
        // A speed-up started during a slow-down aims at the multiple of the start speed.
        spinner->SpeedUpToMax(0.0f);
        Advance(f, 1.0f);
        spinner->SlowDownToMin();
        // The speed is now somewhere between 90 and 360. Were the new goal four times the present
        // speed, it would overshoot; four times the start speed gives exactly 360.
        Advance(f, 0.5f);
        spinner->SpeedUpToMax(0.0f);
        Advance(f, 3.0f);
        EXPECT_FLOAT_EQ(spinner->rotSpeed, 360.0f);
    }
}

TEST(IdleRotatorTest, StoppingFreezesTheObjectButNotTheSpeedChange) {
    Fixture f("Reactive");
    auto* spinner = f.Get<IdleRotator>(kSpinner);
    spinner->SpeedUpToMax(0.0f);
    spinner->StopIdle();
    const float frozen = TurnAboutY(f);
    Advance(f, 1.0f);
    EXPECT_FLOAT_EQ(TurnAboutY(f), frozen);
    EXPECT_EQ(spinner->angle, 0.0f);
    // The speed change runs on while the gear stands still: one second into the two-second rise it
    // has reached about 157.
    EXPECT_GT(spinner->rotSpeed, 100.0f);
    Advance(f, 1.5f);
    spinner->StartIdle();
    Advance(f, 0.25f);
    // The rise ended during the stop, so the gear resumes at 360 degrees a second and turns 90 in
    // a quarter second. The difference is wrapped because the angle may have passed 360.
    EXPECT_NEAR(engine::WrapAngle360(TurnAboutY(f) - frozen), 90.0f, 0.1f);
}

TEST(IdleRotatorTest, ReversesOnTheNextTweenStepAndStopsOverTime) {
    Fixture f("Reactive");
    auto* spinner = f.Get<IdleRotator>(kSpinner);
    spinner->ChangeDirection();
    // The call itself leaves the speed alone. The new sign arrives with the next tween step, so
    // code that reads the speed straight away still sees the old direction.
    EXPECT_FLOAT_EQ(spinner->rotSpeed, 90.0f);
    Advance(f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(spinner->rotSpeed, -90.0f);
    spinner->StopOverTime(1.0f);
    Advance(f, 0.5f);
    EXPECT_NEAR(spinner->rotSpeed, -90.0f * 0.75f, 3.0f);  // in-quadratic: a quarter gone at half time
    // Together 1.1 s, just past the end of the stop. The speed must then be exactly zero, or the
    // gear would keep creeping.
    Advance(f, 0.6f);
    EXPECT_EQ(spinner->rotSpeed, 0.0f);
    const float still = TurnAboutY(f);
    Advance(f, 0.5f);
    EXPECT_FLOAT_EQ(TurnAboutY(f), still);
}

}  // namespace
