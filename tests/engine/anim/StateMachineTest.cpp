/*
 * Drives one Animator through a four-state machine on a chest and checks its states, parameters,
 * normalised time and the lid's pose after steps of known length. SetUp builds a fresh chest for
 * each test; a test then sets parameters or calls Play, advances time with Step or Steps and reads
 * the result back. Several tests first swap in their own transitions or parameters. A trigger
 * moves the machine at a step, not when it is set, whereas Play changes the state at once. The
 * lid's y angle doubles as a clock, because Lift turns it from 0 to 90 degrees over one second.
 */
#include "AnimTestSupport.h"

namespace animtest {
namespace {

// A chest: Closed (default) -> Opening on "open" -> Open at the end of the opening clip;
// Open -> Closed on "close"; from any state to Broken on "smash".
class StateMachineTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        chest = scene->CreateObject("Chest");
        // The Lift clip's track addresses this object by the name "Lid", so the two names must
        // stay the same.
        lid = scene->CreateObject("Lid", chest);
        animator = chest->AddComponent<Animator>();
        // Shut and Rest loop, Lift and Crack play once. At normal speed a 0.1 s step adds 0.1 of
        // normalised time to the one-second clips, but 0.2 to Crack, which lasts half a second.
        // Each such step of Lift turns the lid by 9 degrees.
        animator->clips = {
            Clip("Shut", 1.0f, true),
            Clip("Lift", 1.0f, false, {Track("Lid", "rotation", {Key(0, {0, 0, 0}), Key(1, {0, 90, 0})})}),
            Clip("Rest", 1.0f, true), Clip("Crack", 0.5f, false)};
        // The order matters: the speed test reaches Opening as states[1].
        animator->states = {{"Closed", "Shut", 1.0f, {}},
                            {"Opening", "Lift", 1.0f, {}},
                            {"Open", "Rest", 1.0f, {}},
                            {"Broken", "Crack", 1.0f, {}}};
        animator->defaultState = "Closed";
        // Opening -> Open has no conditions, only the exit time 1.0, so it fires once Lift has
        // played through. "any" stands for whichever state is current and is not an entry in the
        // list of states.
        animator->transitions = {Transition("Closed", "Opening", {AnimatorCondition::Trigger("open")}),
                                 Transition("Opening", "Open", {}, 1.0f),
                                 Transition("Open", "Closed", {AnimatorCondition::Trigger("close")}),
                                 Transition("any", "Broken", {AnimatorCondition::Trigger("smash")})};
    }
    GameObject* chest = nullptr;
    GameObject* lid = nullptr;
    Animator* animator = nullptr;
};

TEST_F(StateMachineTest, ATriggerFiresItsTransitionAndIsConsumedByIt) {
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->SetTrigger("open");
    EXPECT_TRUE(animator->IsTriggerSet("open"));
    // One step both takes the transition and clears the trigger. None of its 0.1 s is credited to
    // Opening, which starts counting with the next step.
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_FALSE(animator->IsTriggerSet("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);  // entered at its start
}

TEST_F(StateMachineTest, AnUnconsumedTriggerWaitsUntilATransitionUsesItOrItIsReset) {
    animator->SetTrigger("close");  // nothing leaves Closed on "close"
    Steps(5, 0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_TRUE(animator->IsTriggerSet("close"));
    animator->SetTrigger("open");
    Step(0.1f);       // Closed -> Opening
    // Opening was entered at 0, so it needs ten steps of 0.1 s to reach 1.0. The other two leave
    // room for the change to Open and then the one to Closed.
    Steps(12, 0.1f);  // Opening -> Open at its end; "close" then takes it back at once
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(animator->IsTriggerSet("close"));

    animator->SetTrigger("open");
    // Set and reset between two steps, the trigger is gone before the machine looks at it.
    animator->ResetTrigger("open");
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(StateMachineTest, TriggersAndBoolsAreAddressableByTheHashOfTheirName) {
    // The static_assert also proves that names can be hashed at compile time. 0xe40c292c is larger
    // than the largest int, so the expected value is cast to the negative int with the same bits.
    static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu), "32-bit FNV-1a");
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811c9dc5u));
    EXPECT_EQ(Animator::StringToHash("scrollUnroll"), 1457469232);
    // Set by hash here and read back by name below: both must reach the same parameter.
    animator->SetTrigger(Animator::StringToHash("smash"));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Broken"));
    EXPECT_FALSE(animator->IsTriggerSet("smash"));
}

TEST_F(StateMachineTest, ExitTimeWaitsForTheNormalisedTime) {
    animator->Play("Opening");
    // Play enters Opening at 0 without using up a step, so nine steps give 0.9, just short of the
    // exit time 1.0. The two further steps carry it over.
    Steps(9, 0.1f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_NEAR(animator->normalizedTime(), 0.9f, 1e-4f);
    Steps(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));
    // Rest has no track for the lid, so nothing in Open overwrites the 90 degrees.
    EXPECT_NEAR(lid->transform().localEulerAngles().y, 90.0f, 1e-3f);  // the opening clip's last pose stays
}

TEST_F(StateMachineTest, ExitTimeOnALoopingStateCountsPasses) {
    // On a looping clip the normalised time keeps growing past 1 instead of wrapping, so 2.5 means
    // two and a half passes. After 24 steps it is 2.4 and Closed holds; by 26 steps the exit time
    // has been passed.
    animator->transitions = {Transition("Closed", "Open", {}, 2.5f)};
    Steps(24, 0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_NEAR(animator->normalizedTime(), 2.4f, 1e-3f);
    Steps(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(StateMachineTest, AnyStateTransitionWithATriggerLeavesEveryState) {
    for (const char* state : {"Closed", "Opening", "Open", "Broken"}) {
        // Starting at 0.3 makes the restart visible: for Broken, which "smash" enters from itself,
        // only the time falling back to 0 shows that the transition fired.
        animator->Play(state, 0.3f);
        animator->SetTrigger("smash");
        // Transitions are evaluated even when the step adds no time.
        Step(0.0f);
        EXPECT_TRUE(animator->IsInState("Broken")) << "from " << state;
        EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f) << "from " << state;  // restarted even from itself
    }
}

TEST_F(StateMachineTest, BoolConditionsCompareWithTheirValue) {
    // The default is true, so the very first step leaves Closed. "broken" is not declared in this
    // list; only the condition below introduces it, and SetBool still finds it.
    animator->parameters = {{"isOpen", AnimatorParameterType::Bool, true, 0, 0.0f}};
    animator->transitions = {Transition("Closed", "Open", {AnimatorCondition::Bool("isOpen", true)}),
                             Transition("Open", "Closed", {AnimatorCondition::Bool("isOpen", false)}),
                             Transition("any", "Broken", {AnimatorCondition::Bool("broken", true)})};
    Step(0.1f);
    EXPECT_TRUE(animator->GetBool("isOpen"));  // the declared default
    EXPECT_TRUE(animator->IsInState("Open"));
    const struct {
        bool isOpen;
        // The first and third rows repeat the value already in force, which must leave the state
        // as it is.
        const char* state;
    } cases[] = {{true, "Open"}, {false, "Closed"}, {false, "Closed"}, {true, "Open"}};
    for (const auto& c : cases) {
        animator->SetBool("isOpen", c.isOpen);
        Step(0.1f);
        EXPECT_TRUE(animator->IsInState(c.state)) << c.state;
    }
    // A bool that stays true does not restart the state it leads to from any state.
    animator->SetBool(Animator::StringToHash("broken"), true);
    Step(0.1f);
    // Six steps on the half-second Crack would come to 1.2, but a clip that plays once stops at
    // 1.0. Had the true bool re-entered Broken on each step, the time would still be 0.
    Steps(6, 0.1f);
    EXPECT_TRUE(animator->IsInState("Broken"));
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
}

TEST_F(StateMachineTest, IntAndFloatConditionsCompareWithTheirThreshold) {
    // Both conditions must hold, and both comparisons are strict: 2 is not greater than 2 and 0.5
    // is not less than 0.5, so only 3 hits with force 0.4 open the chest.
    animator->transitions = {Transition("Closed", "Open",
                                        {AnimatorCondition::Int("hits", AnimatorCompare::Greater, 2),
                                         AnimatorCondition::Float("force", AnimatorCompare::Less, 0.5f)})};
    const struct {
        int hits;
        float force;
        bool opens;
    } cases[] = {{2, 0.1f, false}, {3, 0.5f, false}, {3, 0.4f, true}};
    for (const auto& c : cases) {
        // Puts each case back at the start, so its result does not depend on where the case before
        // it ended.
        animator->Play("Closed");
        animator->SetInteger("hits", c.hits);
        animator->SetFloat("force", c.force);
        Step(0.1f);
        EXPECT_EQ(animator->IsInState("Open"), c.opens) << c.hits << " " << c.force;
    }
}

TEST_F(StateMachineTest, SpeedScalesPlaybackPerAnimatorAndPerState) {
    const struct {
        float animatorSpeed;
        float stateSpeed;
        float expected;
    } cases[] = {{1, 1, 0.3f}, {2, 1, 0.6f}, {0, 1, 0.0f}, {1, 2, 0.6f}, {2, 0.5f, 0.3f}};
    for (const auto& c : cases) {
        animator->speed = c.animatorSpeed;
        animator->states[1].speed = c.stateSpeed;
        // From the second case on, Opening is already the current state. Play still restarts it at
        // 0; otherwise the times of the cases would add up.
        animator->Play("Opening");
        Steps(3, 0.1f);
        EXPECT_NEAR(animator->normalizedTime(), c.expected, 1e-4f)
            << c.animatorSpeed << " x " << c.stateSpeed;
        EXPECT_NEAR(lid->transform().localEulerAngles().y, 90.0f * c.expected, 1e-2f);
    }
}

TEST_F(StateMachineTest, PlayJumpsToAStateAtANormalisedTime) {
    // At speed 0 the step below adds no time, so the lid must show the pose for exactly 0.5, which
    // is half of 90 degrees.
    animator->speed = 0.0f;
    animator->Play("Opening", 0.5f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_EQ(animator->currentStateName(), "Opening");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    Step(0.1f);
    EXPECT_NEAR(lid->transform().localEulerAngles().y, 45.0f, 1e-3f);  // posed there even at speed 0
    // An unknown name is logged and leaves the current state alone.
    animator->Play("Nowhere");
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_TRUE(Log::Contains("Play: no state \"Nowhere\""));
}

TEST_F(StateMachineTest, ADisabledAnimatorIsPausedAndContinuesWhereItStoppedWhenEnabled) {
    animator->Play("Opening");
    Steps(4, 0.1f);
    animator->SetEnabled(false);
    // These four steps must count for nothing: the time stays at 0.4 and the lid at 0.4 x 90 = 36
    // degrees.
    Steps(4, 0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f);
    EXPECT_NEAR(lid->transform().localEulerAngles().y, 36.0f, 1e-3f);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(lid->transform().localEulerAngles().y, 45.0f, 1e-3f);

    // A state picked while switched off is kept.
    animator->SetEnabled(false);
    animator->Play("Open");
    // Enabling must not send the machine back to its default state, Closed, or the Play above
    // would be lost.
    animator->SetEnabled(true);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));

    // An inactive object holds its animator too.
    chest->SetActive(false);
    // Open gained 0.1 from the single step after enabling. Three steps while the chest is inactive
    // add nothing, and the one after it is active again brings 0.2.
    Steps(3, 0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-4f);
    chest->SetActive(true);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(StateMachineTest, UnknownParametersAndWrongKindsAreLoggedOnceAndIgnored) {
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");
    // "open" is declared nowhere as a parameter; its kind comes from the trigger condition that
    // uses it.
    animator->SetBool("open", true);  // "open" is a trigger
    // A hash with no matching parameter has no name to print, so the log shows the number.
    animator->SetTrigger(12345);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    // Log::Contains would also pass with two such lines, so they are counted: two calls with
    // "jump" must leave one.
    EXPECT_EQ(std::count_if(
                  Log::Lines().begin(), Log::Lines().end(),
                  [](const LogLine& l) { return l.text.find("no parameter \"jump\"") != std::string::npos; }),
              1);
    EXPECT_TRUE(Log::Contains("parameter \"open\" is a trigger, not a bool"));
    EXPECT_TRUE(Log::Contains("no parameter with hash 12345"));
}

TEST_F(StateMachineTest, AuthoringMistakesAreReportedWithTheObject) {
    // Adds three mistakes: a state whose clip is missing, a transition to a state that does not
    // exist, and a bool condition on "open", which an earlier transition already uses as a
    // trigger.
    animator->states.push_back({"Lost", "NoSuchClip", 1.0f, {}});
    animator->transitions.push_back(Transition("Closed", "Nowhere", {AnimatorCondition::Trigger("x")}));
    animator->transitions.push_back(Transition("Closed", "Open", {AnimatorCondition::Bool("open", true)}));
    // Prepare reports the mistakes by itself, without a step having to run into them.
    animator->Prepare();
    EXPECT_TRUE(
        Log::Contains("T: /Chest: Animator: state \"Lost\" names no clip of this animator (\"NoSuchClip\")"));
    EXPECT_TRUE(Log::Contains("no state \"Nowhere\" to enter"));
    EXPECT_TRUE(Log::Contains("parameter \"open\" is a trigger, not a bool"));
    animator->SetTrigger("open");  // the sound transitions still work
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Opening"));
}

}  // namespace
}  // namespace animtest
