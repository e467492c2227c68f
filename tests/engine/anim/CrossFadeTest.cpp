// Cross-fades between states, pausing in the middle of one, and clips played backwards.
#include <cmath>

#include "AnimTestSupport.h"

namespace animtest {
namespace {

// A lamp that hangs low (looping, still) and is pulled up on "raise" with a one-second fade;
// the raised state also swings the lamp and fades its glow out, which the low state never keys.
class CrossFadeTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        lamp = scene->CreateObject("Lamp");
        glow = lamp->AddComponent<FakeTint>();
        animator = lamp->AddComponent<Animator>();
        animator->clips = {
            Clip("Hang", 1.0f, true, {Track("", "position", {Key(0, {0, 0, 0}), Key(1, {0, 0, 0})})}),
            Clip("Pull", 2.0f, false,
                 {Track("", "position", {Key(0, {0, 2, 0}), Key(2, {0, 4, 0})}),
                  Track("", "alpha", {Key(0, {0}), Key(2, {0})}),
                  Track("", "rotation", {Key(0, {0, 0, -20}), Key(2, {0, 0, -20})})},
                 {Event(0.0f, "A")})};
        animator->states = {{"Low", "Hang", 1.0f, {}}, {"High", "Pull", 1.0f, {}}};
        AnimatorTransition raise = Transition("Low", "High", {AnimatorCondition::Trigger("raise")});
        raise.duration = 1.0f;
        animator->transitions = {raise};
        lamp->AddComponent<Probe>();
    }
    float Height() const { return lamp->transform().localPosition().y; }

    GameObject* lamp = nullptr;
    FakeTint* glow = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CrossFadeTest, HalfWayThroughTheFadeEveryValueIsHalfWayBetweenTheTwoStates) {
    Step(0.1f);
    animator->SetTrigger("raise");
    Step(0.1f);  // the fade begins; the pose is still the low one
    ASSERT_TRUE(animator->IsInState("High"));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);

    Steps(5, 0.1f);
    // Pull is at 0.5 s (height 2.5), Hang still at 0: half way, 1.25.
    EXPECT_NEAR(Height(), 1.25f, 1e-4f);
    // Values only the new state keys fade from where they stood.
    EXPECT_NEAR(glow->tint.a, 0.5f, 1e-4f);
    // -10 degrees: from 0 towards -20 the short way, not round through 180.
    EXPECT_NEAR(std::fmod(lamp->transform().localEulerAngles().z + 720.0f, 360.0f), 350.0f, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);

    Steps(6, 0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(Height(), 3.1f, 1e-4f);
    EXPECT_NEAR(glow->tint.a, 0.0f, 1e-4f);
}

TEST_F(CrossFadeTest, CrossFadeFromCodeBlendsAndPlayEndsAFadeAtOnce) {
    Step(0.1f);
    animator->CrossFade("High", 0.4f);
    Steps(2, 0.1f);
    EXPECT_NEAR(Height(), 0.5f * 2.2f, 1e-4f);  // Pull at 0.2 s is 2.2; half way
    animator->Play("Low");
    EXPECT_FALSE(animator->IsInTransition());
    Step(0.1f);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
    animator->CrossFade("Nowhere", 1.0f);
    EXPECT_TRUE(Log::Contains("CrossFade: no state \"Nowhere\""));
}

TEST_F(CrossFadeTest, APausedFadeKeepsItsPlaceAndTheStatesTime) {
    animator->SetTrigger("raise");
    Steps(4, 0.1f);  // entered, then 0.3 s into the fade
    const float height = Height();
    const float time = animator->normalizedTime();
    animator->SetEnabled(false);
    Steps(10, 0.1f);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), time);
    EXPECT_FLOAT_EQ(Height(), height);
    Step(0.1f);
    // 0.4 s into the fade, Pull at 0.4 s (2.4): 0.96.
    EXPECT_NEAR(Height(), 0.4f * 2.4f, 1e-4f);
}

// A crank turning 0 -> 90 degrees in one second, with events at 0.2 and 0.6.
class BackwardsTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        crank = scene->CreateObject("Crank");
        probe = crank->AddComponent<Probe>();
        animator = crank->AddComponent<Animator>();
        animator->clips = {
            Clip("Turn", 1.0f, false, {Track("", "rotation", {Key(0, {0, 0, 0}), Key(1, {0, 90, 0})})},
                 {Event(0.2f, "A"), Event(0.6f, "B")}),
            Clip("Spin", 1.0f, true, {}, {Event(0.5f, "C")})};
    }
    float Angle() const { return crank->transform().localEulerAngles().y; }

    GameObject* crank = nullptr;
    Probe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(BackwardsTest, ANegativeSpeedPlaysTheClipBackwardsWithItsEventsInReverse) {
    animator->speed = -1.0f;
    animator->Play("Turn", 1.0f);
    Steps(3, 0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.7f, 1e-4f);
    EXPECT_NEAR(Angle(), 63.0f, 1e-3f);
    EXPECT_TRUE(probe->calls.empty());
    Steps(10, 0.1f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);  // stops at the start
    EXPECT_NEAR(Angle(), 0.0f, 1e-3f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"B", "A"}));

    // Forward again from there.
    animator->speed = 1.0f;
    Steps(3, 0.1f);
    EXPECT_NEAR(Angle(), 27.0f, 1e-3f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"B", "A", "A"}));
}

TEST_F(BackwardsTest, ALoopPlayedBackwardsWrapsIntoEarlierPasses) {
    animator->states = {{"Spin", "Spin", -2.0f, {}}};  // a state speed turns it round too
    animator->Prepare();
    animator->Play("Spin");
    Steps(4, 0.1f);  // 0.8 s of clip back from the start
    EXPECT_NEAR(animator->normalizedTime(), -0.8f, 1e-4f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"C"}));
    Steps(5, 0.1f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"C", "C"}));
}

}  // namespace
}  // namespace animtest
