/*
 * Checks when animation events fire, in what order and on which components. The probe sits beside
 * the animator and journals each operation called on it, so a test lists events in a clip, steps
 * time and compares the journal. Other tests let a handler throw or change state in the middle of
 * a step, to see what becomes of the remaining events.
 */
#include <algorithm>
#include <stdexcept>

#include "AnimTestSupport.h"

namespace animtest {
namespace {

class EventTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        wings = scene->CreateObject("Wings");
        probe = wings->AddComponent<Probe>();
        animator = wings->AddComponent<Animator>();
    }
    // Events at the start, the middle and the end of a one-second clip.
    void UseBeat(bool loop) {
        // The events are listed out of time order, so a journal of "A B C" also shows that they
        // are sorted.
        animator->clips = {
            Clip("Beat", 1.0f, loop, {}, {Event(1.0f, "C"), Event(0.0f, "A"), Event(0.5f, "B")})};
    }
    // Joins the calls with single spaces, so {"A", "B"} reads "A B"; an empty journal gives an
    // empty string.
    std::string Journal() const {
        std::string text;
        for (const std::string& call : probe->calls) text += (text.empty() ? "" : " ") + call;
        return text;
    }
    GameObject* wings = nullptr;
    Probe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(EventTest, EventsFireOncePerPassInTimeOrderWhateverTheFrameLength) {
    // At the seam of a loop, C at the end comes before A of the next pass. A waits until time
    // moves beyond the seam: eight steps of 0.25 stop exactly at 2.0 and give two full passes
    // without a third A. Steps of zero length fire A once and do not repeat it.
    const struct {
        bool loop;
        std::vector<float> steps;
        const char* journal;
    } cases[] = {
        {false, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "A B C"},
        {false, {2.5f}, "A B C"},  // one frame longer than the clip
        {false, {2.5f, 1.0f, 1.0f}, "A B C"},
        {true, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "A B C A B C"},
        {true, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "A B C A"},  // the second pass begins
        {true, {2.5f}, "A B C A B C A B"},
        {true, {0.6f, 0.6f, 0.6f}, "A B C A B"},  // wraps between frames
        {true, {0.0f, 0.0f, 0.0f}, "A"},
    };
    for (const auto& c : cases) {
        probe->calls.clear();
        UseBeat(c.loop);
        // One animator serves all the cases, so it is prepared again after its clips are replaced
        // and starts each case from the beginning.
        animator->Prepare();
        for (float dt : c.steps) Step(dt);
        EXPECT_EQ(Journal(), c.journal)
            << (c.loop ? "looping" : "once") << ", " << c.steps.size() << " steps";
    }
}

TEST_F(EventTest, AWingBeatEveryPassCountsExactly) {
    animator->clips = {Clip("Beat", 0.6f, true, {}, {Event(0.3f, "Poke")})};
    // The beats fall at 0.3, 0.9 and so on up to 3.3. The last is 0.3 s before the end, so
    // rounding in the summed steps cannot change the count.
    Steps(216, 1.0f / 60.0f);  // 3.6 s: six passes
    EXPECT_EQ(std::count(probe->calls.begin(), probe->calls.end(), "Poke"), 6);
}

TEST_F(EventTest, EventsReachEveryComponentWithTheOperationAndCarryTheirArgument) {
    auto* second = wings->AddComponent<Probe>();
    // Has none of the operations; it must neither receive a call nor keep the probes from theirs.
    wings->AddComponent<Bystander>();
    animator->clips = {Clip("Talk", 1.0f, false, {},
                            {Event(0.1f, "Poke"), Event(0.2f, "Count", 3), Event(0.3f, "Amount", 1.5f),
                             Event(0.4f, "Say", std::string("hello"))})};
    Step(1.0f);
    const std::vector<std::string> expected = {"Poke", "Count 3", "Amount 1.500000", "Say hello"};
    EXPECT_EQ(probe->calls, expected);
    EXPECT_EQ(second->calls, expected);
}

TEST_F(EventTest, AnOperationNoComponentHasIsLoggedOnce) {
    animator->clips = {Clip("Beat", 0.5f, true, {}, {Event(0.25f, "Flutter")})};
    // The event is passed four times in these 2 s, but its missing operation is logged once.
    Steps(4, 0.5f);
    EXPECT_EQ(
        std::count_if(
            Log::Lines().begin(), Log::Lines().end(),
            [](const LogLine& l) {
                return l.text.find(
                           "animation event \"Flutter\": no component of the object has that operation") !=
                       std::string::npos;
            }),
        1);
}

TEST_F(EventTest, AFailingHandlerIsLoggedAndPlaybackGoesOn) {
    animator->clips = {Clip("Beat", 1.0f, true, {}, {Event(0.2f, "A"), Event(0.4f, "B")})};
    // The probe journals before it calls this hook, so the A that throws is still in the list.
    probe->onCall = [](const std::string& call) {
        if (call == "A") throw std::runtime_error("wing jammed");
    };
    // The first step covers 0.2 and 0.4, so B follows the failed A within the same step; the third
    // step covers both again in the second pass.
    Steps(3, 0.5f);
    EXPECT_TRUE(Log::Contains("wing jammed"));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(EventTest, AHandlerThatSwitchesStateEndsTheOldClipsEvents) {
    animator->clips = {Clip("Roll", 1.0f, false, {}, {Event(0.5f, "A"), Event(0.6f, "B")}),
                       Clip("Done", 1.0f, false, {}, {Event(0.0f, "C")})};
    probe->onCall = [this](const std::string& call) {
        if (call == "A") animator->Play("Done");
    };
    // One step spans both A at 0.5 and B at 0.6. The switch made inside A drops B, and C at the
    // start of the new clip fires in the same step.
    Step(1.0f);
    EXPECT_EQ(Journal(), "A C");  // B belonged to the clip that was left
    EXPECT_TRUE(animator->IsInState("Done"));
}

TEST_F(EventTest, EventsOfAStateEnteredByATransitionStartAtItsEntry) {
    animator->clips = {Clip("Rolled", 1.0f, true, {}, {Event(0.5f, "A")}),
                       Clip("Unroll", 1.0f, false, {}, {Event(0.0f, "B"), Event(1.0f, "C")})};
    animator->states = {{"Rolled", "Rolled", 1.0f, {}}, {"Unroll", "Unroll", 1.0f, {}}};
    animator->transitions = {Transition("Rolled", "Unroll", {AnimatorCondition::Trigger("scrollUnroll")})};
    Step(0.25f);
    // The trigger is set by hash while the condition was built from the name; both have to mean
    // the same parameter.
    animator->SetTrigger(Animator::StringToHash("scrollUnroll"));
    Step(0.5f);  // Rolled passes 0.5 (A), then Unroll is entered (B)
    EXPECT_EQ(Journal(), "A B");
    // Unroll began at 0 when it was entered, so these two steps take it to 1.0, where C lies.
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(Journal(), "A B C");
}

TEST_F(EventTest, PlayAtATimeSkipsEarlierEventsAndFiresThoseFromItOn) {
    UseBeat(false);
    animator->Play("Beat", 0.5f);
    // The start time is inclusive: B lies exactly on 0.5 and fires even in a step of zero length,
    // while A at 0 is skipped. The next step does not fire B again.
    Step(0.0f);
    EXPECT_EQ(Journal(), "B");
    Step(1.0f);
    EXPECT_EQ(Journal(), "B C");
}

}  // namespace
}  // namespace animtest
